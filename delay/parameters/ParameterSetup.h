#pragma once

#include "base/Text.h"
#include "delay/ModulationNumbering.h"
#include "framework/parameters/FloatPluginParameter.h"
#include "framework/parameters/IndexedPluginParameter.h"

#include <type_traits>

// The shapes of parameter that recur throughout the product.

namespace lumaris {

/// "Filter 1" for "Filter" and index 0.
std::string numberedName(std::string_view name, int index);

/// One step per option, from the type's value `first` on. The default is the first option unless given.
template <typename T>
void setUpOptions(IndexedPluginParameter<T>& parameter, std::string_view options, std::string_view help,
                  std::type_identity_t<T> defaultValue = {}, std::type_identity_t<T> first = {}) {
    const auto last = static_cast<int>(first) + static_cast<int>(splitCommaSeparated(options).size()) - 1;
    parameter.setRange(first, static_cast<T>(last), defaultValue);
    parameter.setOptionTexts(options);
    parameter.setHelpText(help);
}

/// Each of these returns the formatter, for giving the value its meaning.
ParameterFormatter& setUpUnipolar(FloatPluginParameter& parameter, std::string_view help, float defaultValue = 0.0f);
/// From -limit to +limit, with the default in the centre.
ParameterFormatter& setUpBipolar(FloatPluginParameter& parameter, std::string_view help, float limit = 1.0f);

/// The time of a rise or fall, with most of the travel spent on short times.
void setUpEnvelopeTime(FloatPluginParameter& parameter, std::string_view help, limits::Range seconds);
/// Shows an engine value that is a gain in decibels.
void showGainInDecibels(ParameterFormatter& formatter);

} // namespace lumaris
