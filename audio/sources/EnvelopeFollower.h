#pragma once

#include "audio/graph/Filter.h"
#include "audio/ramps/ParameterInput.h"

#include <atomic>

namespace lumaris {

/// Follows the level of a rectified signal on a decibel scale: 0 at -60 dB and below, 1 at full scale, and more above
/// it. A step is followed to within a tenth of its size in the attack or release time. It keeps following while
/// nothing reads it. Audio thread only, unless stated.
class EnvelopeFollower final : public wave::Filter {
public:
    explicit EnvelopeFollower(wave::Environment& environment);

    ParameterInput attackSeconds;
    ParameterInput releaseSeconds;

    /// The latest output. Any thread.
    float displayValue() const noexcept { return displayValue_.load(std::memory_order_relaxed); }

private:
    /// The share of the remaining distance that is covered with each sample, worked out only when the time changes.
    class Coefficient {
    public:
        double forLength(float lengthSamples) noexcept;

    private:
        float lengthSamples_ = 0.0f;
        double value_ = 0.0;
    };

    wave::Block process(wave::Block input, wave::Buffer& output, int samples, wave::Mode mode) noexcept override;

    Coefficient attack_;
    Coefficient release_;
    double level_;
    std::atomic<float> displayValue_ = 0.0f;
};

} // namespace lumaris
