#pragma once

#include "audio/ramps/ParameterRamp.h"

namespace lumaris {

/// Makes a node of a ramp that belongs to someone else and outlives it.
class FloatParameterForwarder final : public wave::Source {
public:
    FloatParameterForwarder(wave::Environment& environment, ParameterRamp& ramp)
        : Source(environment, OutputBuffer::none), ramp_(ramp) {}

private:
    wave::Block produce(wave::Buffer&, int samples, wave::Mode mode) noexcept override {
        return ramp_.advanceAndRender(samples, mode);
    }

    ParameterRamp& ramp_;
};

} // namespace lumaris
