#pragma once

#include "base/Property.h"
#include "framework/parameters/FloatPluginParameter.h"
#include "framework/parameters/IndexedPluginParameter.h"

#include <span>
#include <vector>

// Parameters that drive the engine without any product code. Each is given its targets at set-up, borrows them, and
// writes them on the audio thread.

namespace lumaris {

class FloatParameterSource;
class ParameterRamp;

/// The ramps that one parameter moves.
class RampTargets {
public:
    void add(ParameterRamp& ramp) { ramps_.push_back(&ramp); }
    void add(FloatParameterSource& source);
    void glideTo(float value) const noexcept;

private:
    std::vector<ParameterRamp*> ramps_;
};

/// A continuous parameter whose engine value is the target of ramps.
class FloatParamPluginParameter : public FloatPluginParameter {
public:
    using FloatPluginParameter::FloatPluginParameter;

    /// Takes a ParameterRamp or a FloatParameterSource.
    void addTarget(auto& target) { targets_.add(target); }
    void applyValue(float value) override { targets_.glideTo(toEngineValue(value)); }

private:
    RampTargets targets_;
};

/// A discrete parameter that glides ramps to a number per step, so that switching does not click.
template <typename T>
class ToggleFloatPluginParameter : public IndexedPluginParameter<T> {
public:
    using IndexedPluginParameter<T>::IndexedPluginParameter;

    /// One number per step, counted from 0, in static storage. Without a table the step itself is used.
    void setFloatTable(std::span<const float> table) { floatTable_ = table; }

    /// Takes a ParameterRamp or a FloatParameterSource.
    void addTarget(auto& target) { targets_.add(target); }

    void applyValue(float value) override {
        const int step = this->toStep(value);
        targets_.glideTo(floatTable_.empty() ? static_cast<float>(step) : floatTable_[step]);
    }

private:
    std::span<const float> floatTable_;
    RampTargets targets_;
};

/// A parameter of class `Base` that writes its value to properties of class `P`.
template <typename P, typename Base>
class GenericPropPluginParameter : public Base {
public:
    using Base::Base;

    void addTarget(P& property) { properties_.push_back(&property); }

protected:
    std::vector<P*> properties_;
};

/// A continuous parameter whose engine value is written to properties, each of which clamps it to its own range.
class LimFloatPropPluginParameter : public GenericPropPluginParameter<LimitedProperty<float>, FloatPluginParameter> {
public:
    using GenericPropPluginParameter::GenericPropPluginParameter;

    void applyValue(float value) override;
};

/// A discrete parameter whose typed value is written to properties.
template <typename T>
class PropPluginParameter : public GenericPropPluginParameter<Property<T>, IndexedPluginParameter<T>> {
public:
    using GenericPropPluginParameter<Property<T>, IndexedPluginParameter<T>>::GenericPropPluginParameter;

    void applyValue(float value) override {
        for (Property<T>* property : this->properties_)
            property->set(this->toTypedValue(value));
    }
};

} // namespace lumaris
