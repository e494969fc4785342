#pragma once

#include "framework/parameters/ParameterUnit.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumaris {

class AbstractPluginParameter;

/// Turns a continuous parameter's stored value into what the engine receives and what the user reads, and back:
///
///     engine value  = curve(stored value) * range scale + range offset
///     display value = displayFunction(engine value * unit scale + unit offset)
///
/// Every stage starts out as the identity. The setters are for set-up only, and can be chained.
class ParameterFormatter {
public:
    using TextFunction = std::string (*)(float displayValue);

    explicit ParameterFormatter(const AbstractPluginParameter& parameter) : parameter_(parameter) {}

    ParameterFormatter& setCurve(ValueFunction curve, ValueFunction inverse);
    /// Maps the parameter's range, which must be set already, onto [low, high] after the curve. Resets the unit scale.
    ParameterFormatter& setDisplayRange(float low, float high);
    ParameterFormatter& setUnitScale(float scale, float offset = 0);
    ParameterFormatter& setDisplayFunction(ValueFunction function, ValueFunction inverse);
    /// A format for formatFloat; "%.3f" at first.
    ParameterFormatter& setFormat(std::string_view format);
    /// Used instead of the format.
    ParameterFormatter& setTextFunction(TextFunction function);
    /// Shown after every value. If findParameterUnit knows the name, that unit's suffixes can be typed.
    ParameterFormatter& setUnit(std::string_view name);

    float toEngineValue(float value) const { return curve_(value) * rangeScale_ + rangeOffset_; }
    float toDisplayValue(float value) const;
    float fromDisplayValue(float displayValue) const;

    std::string format(float value) const;

    /// Reads a number with an optional suffix, or a percentage of the normalised range. The result may lie a rounding
    /// error, or for a percentage any distance, outside the parameter's range.
    std::optional<float> parse(std::string_view text) const;
    /// The display value that a number with an optional suffix stands for, whether or not the parameter can reach it.
    std::optional<float> readDisplayValue(std::string_view text) const;

private:
    std::optional<float> convertSuffix(float number, std::string_view suffix) const;

    const AbstractPluginParameter& parameter_;
    ValueFunction curve_ = identity;
    ValueFunction inverseCurve_ = identity;
    float rangeScale_ = 1;
    float rangeOffset_ = 0;
    float unitScale_ = 1;
    float unitOffset_ = 0;
    ValueFunction displayFunction_ = identity;
    ValueFunction inverseDisplayFunction_ = identity;
    std::string format_ = "%.3f";
    TextFunction textFunction_ = nullptr;
    std::string unitText_;
    const FloatPluginParameterUnit* unit_ = nullptr;
};

} // namespace lumaris
