#pragma once

#include <cstdint>

namespace lumaris {

/// The tempo and song position that the engine follows. While the host's position stands still, this one runs on by
/// itself, so that whatever is synchronised keeps moving. Audio thread only.
class Transport {
public:
    static constexpr float defaultTempoBpm = 120;

    /// Once per host block. A value that is not finite counts as not given.
    void update(float tempoBpm, float hostPositionBeats, float sampleRateHz) noexcept;
    /// Counts processed samples. A host block may be reported in several pieces.
    void advance(int samples) noexcept;
    void reset() noexcept;

    float tempoBpm() const noexcept { return tempoBpm_; }
    float positionBeats() const noexcept { return static_cast<float>(positionBeats_); }

private:
    void runOn(float sampleRateHz) noexcept;

    float tempoBpm_ = defaultTempoBpm;
    double positionBeats_ = 0;
    float lastHostPositionBeats_ = 0;
    std::int64_t blockSamples_ = 0;
    bool blockStarted_ = false;
};

} // namespace lumaris
