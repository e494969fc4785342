#pragma once

#include "audio/graph/Consumer.h"
#include "audio/maths/Float4.h"
#include "audio/maths/TwoPoleSmoothing.h"
#include "audio/ramps/ParameterInput.h"
#include "base/Property.h"

namespace lumaris {

/// Delays a signal by a time that may change at any moment and then glides to its new value.
///
/// The line reads when it is pulled but takes its input only at the end of the cycle, so its output may feed back into
/// it without a loop in the pull. That is why the delay is never shorter than the maximum block size. What it stores
/// is kept finite and within +-1000, however the feedback runs away. Audio thread only.
class DelayLine final : public wave::Producer, public wave::Consumer {
public:
    enum class ReadType {
        Tape,    ///< One head slides along with the delay, so a change of time bends the pitch.
        Stretch, ///< Heads stay put and a fresh one is faded in every 85 ms, so the pitch stays.
    };

    /// Five seconds at 192 kHz.
    static constexpr int longestDelaySamples = 960000;

    explicit DelayLine(wave::Environment& environment);

    ParameterInput delayTimeMs;
    Property<ReadType> readStyle{nullptr, ReadType::Tape};

    void reset() noexcept override;

private:
    /// The two Stretch heads, each given by how far it trails the write position.
    struct Crossfade {
        int oldDelaySamples;
        int newDelaySamples;
        int elapsedSamples;
    };

    wave::Block produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept override;
    void write(int samples) noexcept;
    void read(wave::Buffer& output, int samples) noexcept;

    Float4 wholeSamples(Float4 timeMs) const noexcept;
    bool hasSettledAt(int delaySamples) const noexcept;
    void smoothDelayTimes(wave::Block timesMs, int samples) noexcept;
    void copyDelayed(int delaySamples, int offset, float* output, int samples) const noexcept;
    void readTape(wave::Buffer& output, int samples) const noexcept;
    void readStretched(wave::Buffer& output, int samples) noexcept;

    const int ringSize_;
    wave::Buffer ring_; ///< With a copy of the first sample behind the last, for interpolation.
    int writePosition_ = 0;
    int filledSamples_ = 0; ///< The rest of the ring counts as silent, which spares a reset from clearing it.

    TwoPoleSmoothing<double> glide_;
    bool firstReadPending_ = true;
    wave::Buffer smoothedDelays_;
    wave::Buffer oldHeadSamples_;
    std::optional<Crossfade> crossfade_;
};

} // namespace lumaris
