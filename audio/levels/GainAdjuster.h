#pragma once

#include "audio/graph/Filter.h"
#include "audio/ramps/ParameterRamp.h"

namespace lumaris {

/// Applies a gain of -1 to 1 to a signal and turns it down, by at most 10:1, as far as its measured level exceeds an
/// allowed one. Until it has both levels it passes the signal unchanged.
class GainAdjuster final : public wave::Filter {
public:
    explicit GainAdjuster(wave::Environment& environment);

    void setLevels(wave::Producer& measured, wave::Producer& allowed) noexcept;

    ParameterRamp gain;

private:
    wave::Block process(wave::Block input, wave::Buffer& output, int samples, wave::Mode mode) noexcept override;

    wave::Producer* measuredLevel_ = nullptr;
    wave::Producer* allowedLevel_ = nullptr;
};

} // namespace lumaris
