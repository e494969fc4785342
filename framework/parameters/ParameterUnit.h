#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace lumaris {

class ParameterFormatter;

using ValueFunction = float (*)(float);

constexpr float identity(float value) {
    return value;
}

/// A unit of measure, and the suffixes that a user may type after a number: "1.2k" for hertz, "2 s" for milliseconds.
struct FloatPluginParameterUnit {
    struct Suffix {
        std::string_view text;
        float factor = 1;
        ValueFunction convert = identity;
    };

    /// The first is the unit's name.
    std::span<const Suffix> suffixes;
    ValueFunction displayFunction = nullptr;
    ValueFunction inverseDisplayFunction = nullptr;

    /// `number` in this unit, or nothing if the suffix is not one of its own. Case is ignored.
    std::optional<float> convert(float number, std::string_view suffix) const;

    /// Gives the formatter the display function that goes with this unit, if there is one.
    void applyTo(ParameterFormatter& formatter) const;
};

/// One of "Hz", "ms", "sec", "dB" and "semitones", in any case; otherwise null.
const FloatPluginParameterUnit* findParameterUnit(std::string_view name);

} // namespace lumaris
