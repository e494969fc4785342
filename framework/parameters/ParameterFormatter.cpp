#include "framework/parameters/ParameterFormatter.h"

#include "base/Text.h"
#include "framework/parameters/AbstractPluginParameter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lumaris {
namespace {

/// A scale that ends at or below this counts as all negative, as a level of up to 0 dB does.
constexpr float negativeScaleLimit = 1.0f / 128;

struct TypedValue {
    float number;
    std::string suffix;
};

std::optional<TypedValue> splitNumberAndSuffix(std::string_view text) {
    const std::string terminated(text);
    char* numberEnd = nullptr;
    const float number = std::strtof(terminated.c_str(), &numberEnd);
    if (numberEnd == terminated.c_str() || std::isnan(number))
        return std::nullopt;

    std::string_view rest = numberEnd;
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    return TypedValue{number, std::string(rest.substr(0, rest.find(' ')))};
}

} // namespace

ParameterFormatter& ParameterFormatter::setCurve(ValueFunction curve, ValueFunction inverse) {
    curve_ = curve;
    inverseCurve_ = inverse;
    return *this;
}

ParameterFormatter& ParameterFormatter::setDisplayRange(float low, float high) {
    rangeScale_ = (high - low) / (parameter_.getMaximum() - parameter_.getMinimum());
    rangeOffset_ = low - parameter_.getMinimum() * rangeScale_;
    return setUnitScale(1);
}

ParameterFormatter& ParameterFormatter::setUnitScale(float scale, float offset) {
    unitScale_ = scale;
    unitOffset_ = offset;
    return *this;
}

ParameterFormatter& ParameterFormatter::setDisplayFunction(ValueFunction function, ValueFunction inverse) {
    displayFunction_ = function;
    inverseDisplayFunction_ = inverse;
    return *this;
}

ParameterFormatter& ParameterFormatter::setFormat(std::string_view format) {
    format_ = format;
    return *this;
}

ParameterFormatter& ParameterFormatter::setTextFunction(TextFunction function) {
    textFunction_ = function;
    return *this;
}

ParameterFormatter& ParameterFormatter::setUnit(std::string_view name) {
    unit_ = findParameterUnit(name);
    unitText_ = name;
    return *this;
}

float ParameterFormatter::toDisplayValue(float value) const {
    return displayFunction_(toEngineValue(value) * unitScale_ + unitOffset_);
}

float ParameterFormatter::fromDisplayValue(float displayValue) const {
    const float engineValue = (inverseDisplayFunction_(displayValue) - unitOffset_) / unitScale_;
    return inverseCurve_((engineValue - rangeOffset_) / rangeScale_);
}

std::string ParameterFormatter::format(float value) const {
    const float displayValue = toDisplayValue(value);
    const std::string number = textFunction_ ? textFunction_(displayValue) : formatFloat(displayValue, format_);
    return unitText_.empty() ? number : number + ' ' + unitText_;
}

std::optional<float> ParameterFormatter::parse(std::string_view text) const {
    const auto typed = splitNumberAndSuffix(text);
    if (!typed)
        return std::nullopt;
    if (typed->suffix == "%")
        return parameter_.denormalize(typed->number * 0.01f);

    const auto number = convertSuffix(typed->number, typed->suffix);
    if (!number)
        return std::nullopt;

    const float highest = parameter_.displayMaximum();
    const float displayValue = highest <= negativeScaleLimit ? -std::abs(*number) : *number;
    return fromDisplayValue(std::clamp(displayValue, parameter_.displayMinimum(), highest));
}

std::optional<float> ParameterFormatter::readDisplayValue(std::string_view text) const {
    const auto typed = splitNumberAndSuffix(text);
    return typed ? convertSuffix(typed->number, typed->suffix) : std::nullopt;
}

std::optional<float> ParameterFormatter::convertSuffix(float number, std::string_view suffix) const {
    if (suffix.empty())
        return number;
    if (unit_)
        return unit_->convert(number, suffix);
    return compareNoCase(suffix, unitText_) == 0 ? std::optional(number) : std::nullopt;
}

} // namespace lumaris
