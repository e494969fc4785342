#include "framework/parameters/ParameterUnit.h"

#include "base/Text.h"
#include "base/ValueCurves.h"
#include "framework/parameters/ParameterFormatter.h"

namespace lumaris {
namespace {

using Suffix = FloatPluginParameterUnit::Suffix;

constexpr float semitonesPerOctave = 12;

constexpr Suffix hertz[] = {{"Hz"}, {"kHz", 1000}, {"k", 1000}};
constexpr Suffix milliseconds[] = {{"ms"}, {"sec", 1000}, {"s", 1000}};
constexpr Suffix seconds[] = {{"sec"}, {"s"}, {"ms", 0.001f}};
constexpr Suffix decibels[] = {{"dB"}, {"x", 1, gainToDb}, {"*", 1, gainToDb}};
constexpr Suffix semitones[] = {{"semitones"},
                                {"semitone"},
                                {"notes"},
                                {"note"},
                                {"octaves", semitonesPerOctave},
                                {"octave", semitonesPerOctave},
                                {"oct", semitonesPerOctave},
                                {"cents", 0.01f},
                                {"cent", 0.01f}};

float octavesToSemitones(float octaves) {
    return octaves * semitonesPerOctave;
}

float semitonesToOctaves(float interval) {
    return interval * (1 / semitonesPerOctave);
}

constexpr FloatPluginParameterUnit units[] = {
    {hertz}, {milliseconds}, {seconds}, {decibels}, {semitones, octavesToSemitones, semitonesToOctaves}};

} // namespace

std::optional<float> FloatPluginParameterUnit::convert(float number, std::string_view suffix) const {
    for (const Suffix& known : suffixes)
        if (compareNoCase(known.text, suffix) == 0)
            return known.convert(number * known.factor);
    return std::nullopt;
}

void FloatPluginParameterUnit::applyTo(ParameterFormatter& formatter) const {
    if (displayFunction)
        formatter.setDisplayFunction(displayFunction, inverseDisplayFunction);
}

const FloatPluginParameterUnit* findParameterUnit(std::string_view name) {
    for (const auto& unit : units)
        if (compareNoCase(unit.suffixes.front().text, name) == 0)
            return &unit;
    return nullptr;
}

} // namespace lumaris
