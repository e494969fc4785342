#pragma once

#include "framework/parameters/AbstractPluginParameter.h"
#include "framework/parameters/ParameterFormatter.h"

namespace lumaris {

/// A continuous parameter, 0..1 with default 0 until set up otherwise. Its formatter gives the value a meaning.
class FloatPluginParameter : public AbstractPluginParameter {
public:
    using Formatter = ParameterFormatter;

    FloatPluginParameter(GenericParameterOwner& owner, std::string name);

    /// Set-up only: the value silently becomes the default.
    void setRange(float minimum, float maximum, float defaultValue);
    void setDefaultValue(float defaultValue);

    Formatter& formatter() { return formatter_; }
    const Formatter& formatter() const { return formatter_; }

    float getMinimum() const final { return minimum_; }
    float getMaximum() const final { return maximum_; }
    float getDefaultValue() const final { return default_; }
    float getValue() const final { return value_.load(std::memory_order_relaxed); }

    /// Neither of these clamps.
    float normalize(float value) const final { return (value - minimum_) / (maximum_ - minimum_); }
    float denormalize(float normalized) const final { return minimum_ + normalized * (maximum_ - minimum_); }

    float toEngineValue(float value) const { return formatter_.toEngineValue(value); }
    float toDisplayValue(float value) const final { return formatter_.toDisplayValue(value); }
    float fromDisplayValue(float displayValue) const final { return formatter_.fromDisplayValue(displayValue); }

    bool isNumeric() const final { return true; }
    std::string formatValue(float value) const final { return formatter_.format(value); }
    std::optional<float> parseText(std::string_view text) const final;

private:
    std::optional<float> store(float value) final;

    Formatter formatter_{*this};
    float minimum_ = 0;
    float maximum_ = 1;
    float default_ = 0;
    std::atomic<float> value_ = 0;
};

} // namespace lumaris
