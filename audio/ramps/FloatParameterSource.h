/*
 * Wraps a ramp so that other nodes can pull it. The node asks for no output buffer, because the
 * blocks it returns lie in the ramp's own.
 */
#pragma once

#include "audio/ramps/ParameterRamp.h"

namespace lumaris {

/// A gliding parameter value as a node of the graph.
class FloatParameterSource final : public wave::Source {
public:
    FloatParameterSource(wave::Environment& environment, float value)
        : Source(environment, OutputBuffer::none), ramp_(environment, value) {}

    FloatParameterSource(wave::Environment& environment, float value, float minimum, float maximum, float span = 0.0f)
        : FloatParameterSource(environment, value) {
        // The range is applied after the value, so a value outside it starts at the nearest edge:
        // 20 with a range of 30 to 100 starts at 30, without a glide.
        setRange(minimum, maximum, span);
    }

    ParameterRamp& ramp() noexcept { return ramp_; }
    const ParameterRamp& ramp() const noexcept { return ramp_; }

    void setRange(float minimum, float maximum, float span = 0.0f) noexcept { ramp_.setRange(minimum, maximum, span); }
    void setTarget(float value, float timeMs = ParameterRamp::automaticTime) noexcept {
        ramp_.setTarget(value, timeMs);
    }

private:
    wave::Block produce(wave::Buffer&, int samples, wave::Mode mode) noexcept override {
        return ramp_.advanceAndRender(samples, mode);
    }

    ParameterRamp ramp_;
};

} // namespace lumaris
