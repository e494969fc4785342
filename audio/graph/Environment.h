#pragma once

#include "audio/graph/Buffer.h"
#include "base/NotifyEvent.h"

#include <cstdint>
#include <vector>

namespace lumaris::wave {

class Producer;

/// When a producer runs at the end of a cycle, whether or not anything reads it.
enum class AutoRun {
    first,      ///< In every cycle, with Mode::endOfCycle, even if it was pulled.
    afterFirst, ///< Behind the first group, with Mode::advanceOnly, unless it was pulled.
    last,       ///< Like afterFirst, but at the end of the list.
};

/// What all nodes of one graph share: the sample rate, the block size and the clock. It must outlive its nodes.
/// A block is processed as beginCycle, pulls, endCycle. Audio thread only, or while the audio thread is stopped.
class Environment {
public:
    static constexpr float defaultSampleRate = 44100.0f;

    explicit Environment(int maximumBlockSize);
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    /// Fired, after the graph was reset, when the sample rate really changes.
    NotifyEvent sampleRateChanged;

    float sampleRate() const noexcept { return sampleRate_; }
    int maximumBlockSize() const noexcept { return maximumBlockSize_; }
    std::uint32_t cycle() const noexcept { return cycle_; }
    /// Samples processed since construction, up to the start of the current block.
    std::int64_t samplePosition() const noexcept { return samplePosition_; }
    /// The sample position of the last reset or settleRamps.
    std::int64_t resetPosition() const noexcept { return resetPosition_; }
    Block silence() const noexcept { return silence_.block(); }

    /// Ignores a rate that is not finite and positive.
    void setSampleRate(float rateHz);

    void beginCycle() noexcept { ++cycle_; }
    /// Runs the auto-run producers, unless the graph was not pulled, and advances the sample position.
    void endCycle(int samples, bool graphNotPulled = false) noexcept;

    /// Settles all ramps and resets the producers that registered for it.
    void reset() noexcept;
    /// Makes every parameter ramp jump to its target, also one that is started before the next block.
    void settleRamps() noexcept { resetPosition_ = samplePosition_; }

private:
    friend class Producer;

    void reserveForProducer();
    void addAutoRunProducer(Producer& producer, AutoRun order) noexcept;
    void removeAutoRunProducer(Producer& producer, AutoRun order) noexcept;
    void addResetProducer(Producer& producer) noexcept;
    void removeResetProducer(Producer& producer) noexcept;

    const int maximumBlockSize_;
    const Buffer silence_;
    float sampleRate_ = defaultSampleRate;
    std::uint32_t cycle_ = 0;
    std::int64_t samplePosition_ = 0;
    std::int64_t resetPosition_ = 0;

    std::size_t producerCount_ = 0;
    int firstGroupSize_ = 0;
    std::vector<Producer*> autoRunProducers_;
    std::vector<Producer*> resetProducers_;
};

} // namespace lumaris::wave
