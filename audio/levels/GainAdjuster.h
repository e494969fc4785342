#pragma once

#include "audio/graph/Filter.h"
#include "audio/ramps/ParameterRamp.h"

namespace lumaris {

/// Applies a gain of -1 to 1 to a signal and turns it down as far as its measured level exceeds an allowed one, however
/// deep the cut must be. Until it has both levels it passes the signal unchanged. Audio thread only.
///
/// The cut deepens at once but eases off slowly. The measured signal comes out of a filter that lags behind the signal
/// whose level is allowed, so while that rises the ratio of the two levels overstates what may pass, by as much as the
/// level rose within the lag; a cut that eased off as fast would let a resonant filter's gain into a loop bit by bit.
/// Where the filter itself grows quieter while the allowed level holds or falls, a mild cut (up to 12 dB) eases off as
/// fast, so that a sweep or a smaller peak is followed at once. The cut lags at most 6 dB behind the ratio, and it
/// stays as it is while the measured level is inaudible.
class GainAdjuster final : public wave::Filter {
public:
    explicit GainAdjuster(wave::Environment& environment);

    void setLevels(wave::Producer& measured, wave::Producer& allowed) noexcept;
    void reset() noexcept override {
        ratio_ = 1.0f;
        previousMeasured_ = 0.0f;
        previousAllowed_ = 0.0f;
    }

    ParameterRamp gain;

private:
    wave::Block process(wave::Block input, wave::Buffer& output, int samples, wave::Mode mode) noexcept override;

    wave::Producer* measuredLevel_ = nullptr;
    wave::Producer* allowedLevel_ = nullptr;
    /// The share of the signal let through, from 0 to 1.
    float ratio_ = 1.0f;
    float previousMeasured_ = 0.0f;
    float previousAllowed_ = 0.0f;
    /// How far the ratio may rise from one sample to the next, and the sample rate that was computed for.
    float risePerSample_ = 1.0f;
    float riseRateHz_ = 0.0f;
};

} // namespace lumaris
