#include "framework/parameters/FloatPluginParameter.h"

#include <cfloat>
#include <cmath>

namespace lumaris {

FloatPluginParameter::FloatPluginParameter(GenericParameterOwner& owner, std::string name)
    : AbstractPluginParameter(owner, Kind::continuous, std::move(name)) {}

void FloatPluginParameter::setRange(float minimum, float maximum, float defaultValue) {
    minimum_ = minimum;
    maximum_ = maximum;
    setDefaultValue(defaultValue);
}

void FloatPluginParameter::setDefaultValue(float defaultValue) {
    default_ = defaultValue;
    value_ = defaultValue;
}

std::optional<float> FloatPluginParameter::parseText(std::string_view text) const {
    const auto value = formatter_.parse(text);
    return value ? std::optional(clampToRange(*value)) : std::nullopt;
}

std::optional<float> FloatPluginParameter::store(float value) {
    if (std::abs(value - getValue()) <= FLT_EPSILON)
        return std::nullopt;
    value_.store(value, std::memory_order_relaxed);
    return value;
}

} // namespace lumaris
