#include "framework/parameters/EngineParameters.h"

#include "audio/ramps/FloatParameterSource.h"

namespace lumaris {

void RampTargets::add(FloatParameterSource& source) {
    add(source.ramp());
}

void RampTargets::glideTo(float value) const noexcept {
    for (ParameterRamp* ramp : ramps_)
        ramp->setTarget(value);
}

void LimFloatPropPluginParameter::applyValue(float value) {
    const float engineValue = toEngineValue(value);
    for (LimitedProperty<float>* property : properties_)
        property->set(engineValue);
}

} // namespace lumaris
