#pragma once

#include "framework/parameters/DiscretePluginParameter.h"

#include <initializer_list>

namespace lumaris {

/// A discrete parameter whose steps are the values of an enumeration, an int or a bool.
template <typename T>
class IndexedPluginParameter : public DiscretePluginParameter {
public:
    IndexedPluginParameter(GenericParameterOwner& owner, std::string name)
        : DiscretePluginParameter(owner, std::move(name)) {}

    /// Set-up only: the value silently becomes the default, and the option texts are dropped. With a value table, the
    /// table fixes the range.
    void setRange(T minimum, T maximum, T defaultValue) {
        setStepRange(static_cast<int>(minimum), static_cast<int>(maximum), static_cast<int>(defaultValue));
    }

    /// Makes step `firstStep + i` stand for `values[i]`. Set-up only, before setRange.
    void setValueTable(std::initializer_list<T> values, int firstStep = 0) {
        std::vector<int> choices;
        for (const T value : values)
            choices.push_back(static_cast<int>(value));
        setChoices(std::move(choices), firstStep);
    }

    T getTypedValue() const { return static_cast<T>(choiceAt(getStep())); }
    void setTypedValue(T value) { setValue(static_cast<float>(stepOf(static_cast<int>(value)))); }

    /// What a plain value, such as the one given to applyValue, stands for.
    T toTypedValue(float value) const { return static_cast<T>(choiceAt(toStep(value))); }
};

} // namespace lumaris
