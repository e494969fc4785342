/*
 * Compiles in two stages. `parse` splits a text into presets with their settings, expanding ranges
 * so that each setting names one parameter. `compile` then works on the parameters of its own
 * plug-in instance: for each preset it resets them, applies the settings and encodes the result.
 * Settings keep their line number throughout, so that an error found late still points into the
 * text.
 */
#include "tools/presets/PresetCompiler.h"

#include "base/Text.h"
#include "base/files/Paths.h"
#include "framework/presets/PresetManager.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>

namespace lumaris {

namespace {

struct Setting {
    std::string name, value;
    int line;
};

struct PresetText {
    std::string name;
    int line;
    std::vector<Setting> settings;
};

bool isDigit(char c) {
    // The cast matters because `std::isdigit` is undefined for negative values, which a plain char
    // can have beyond ASCII.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::string_view trimRight(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

/// Where "first..last" stands in a name, with one or two digits each side.
struct Range {
    // The span of the whole range within the name, with `end` one past its last digit.
    std::size_t begin, end;
    int first, last;
};

// Tries each ".." until one has digits on both sides. In "Delay 1..2 Sync" the dots are at 7, so
// the span is 6 to 10 with first 1 and last 2. Two digits at most keep `std::stoi` from
// overflowing.
std::optional<Range> findRange(std::string_view name) {
    for (std::size_t dots = name.find(".."); dots != std::string_view::npos; dots = name.find("..", dots + 1)) {
        std::size_t begin = dots, end = dots + 2;
        while (begin > 0 && dots - begin < 2 && isDigit(name[begin - 1]))
            --begin;
        while (end < name.size() && end - dots - 2 < 2 && isDigit(name[end]))
            ++end;
        if (begin < dots && end > dots + 2)
            return Range{begin, end, std::stoi(std::string(name.substr(begin, dots - begin))),
                         std::stoi(std::string(name.substr(dots + 2, end - dots - 2)))};
    }
    return std::nullopt;
}

// Makes one setting for each number: "Delay 1..2 Pan = -1, 1" becomes "Delay 1 Pan" with -1 and
// "Delay 2 Pan" with 1. Without a range the value stays whole, commas included.
std::vector<Setting> expandRange(const Setting& setting) {
    const auto range = findRange(setting.name);
    if (!range)
        return {setting};

    const int count = range->last - range->first + 1;
    const auto values = splitCommaSeparated(replaceAll(setting.value, ", ", ","));
    // Rejects a falling range, as 3..1 gives a count of -1. What passes has at least one value, so
    // the remainder below does not divide by zero.
    if (count < 1 || (values.size() != 1 && std::ssize(values) != count))
        throw PresetCompiler::Error(setting.line, "the values do not match the range " +
                                                      setting.name.substr(range->begin, range->end - range->begin));

    std::vector<Setting> settings;
    for (int i = 0; i < count; ++i)
        settings.push_back(
            {setting.name.substr(0, range->begin) + intToString(range->first + i) + setting.name.substr(range->end),
             values[i % values.size()], setting.line});
    return settings;
}

bool isBlank(std::string_view line) {
    const auto start = line.find_first_not_of(" \t\r\v\f");
    return start == std::string_view::npos || line[start] == '#';
}

/// The name of a "[Preset Name]" line, which must also make a file name.
std::optional<std::string> headingName(std::string_view line) {
    line = trimRight(line);
    // Three characters are the least that leave a name between the brackets.
    if (line.size() < 3 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    const auto name = line.substr(1, line.size() - 2);
    if (name.find_first_of("\\/:*?\"<>|") != std::string_view::npos)
        return std::nullopt;
    return std::string(name);
}

/// A "Parameter = value" line.
std::optional<std::pair<std::string, std::string>> nameAndValue(std::string_view line) {
    // Searching from 1 requires a name of at least one character. The first " = " divides the
    // line, so a value may contain another.
    const auto equals = line.find(" = ", 1);
    if (equals == std::string_view::npos)
        return std::nullopt;
    const auto value = trimRight(line.substr(equals + 3));
    if (value.empty())
        return std::nullopt;
    return std::pair{std::string(line.substr(0, equals)), std::string(value)};
}

std::vector<PresetText> parse(const std::string& text) {
    std::vector<PresetText> presets;
    std::istringstream lines(text);
    int number = 1;
    // The number advances in the loop header, so skipped lines count too.
    for (std::string line; std::getline(lines, line); ++number) {
        if (isBlank(line))
            continue;
        // Headings are tried first, so "[A = B]" names a preset. A setting above the first heading
        // has no preset to belong to and ends in the error.
        if (const auto name = headingName(line))
            presets.push_back({*name, number, {}});
        else if (const auto setting = presets.empty() ? std::nullopt : nameAndValue(line))
            std::ranges::move(expandRange({setting->first, setting->second, number}),
                              std::back_inserter(presets.back().settings));
        else
            throw PresetCompiler::Error(number, "expected [Preset Name] or, below one, Parameter = value");
    }
    return presets;
}

// Typing into the editor is forgiving: it clamps, and takes numbers for options. Here that would hide a mistake.
bool meansWhatItSays(AbstractPluginParameter& parameter, const std::string& text, float value) {
    // Options must match their shown text exactly, as must any value that is not a number the
    // formatter reads.
    if (parameter.formatValue(value) == text)
        return true;
    auto* continuous = dynamic_cast<FloatPluginParameter*>(&parameter);
    const auto typed = continuous ? continuous->formatter().readDisplayValue(text) : std::nullopt;
    const float shown = parameter.toDisplayValue(value);
    constexpr float tolerance = 1e-4f;
    // Relative for large values and absolute near 0: around 100 the allowance is 0.0001 * 101,
    // about 0.01. A value that was clamped by more than that is refused.
    return typed && std::abs(*typed - shown) <= tolerance * (1 + std::abs(shown));
}

// Looks the parameter up by its exact name. When a preset sets the same one twice, the later line
// wins.
void apply(const Setting& setting, const ParameterCollection& collection) {
    for (int i = 0; i < collection.size(); ++i) {
        AbstractPluginParameter& parameter = collection[i];
        if (parameter.getName() != setting.name)
            continue;
        const auto value = parameter.parseText(setting.value);
        if (!value || !meansWhatItSays(parameter, setting.value, *value))
            throw PresetCompiler::Error(setting.line, setting.name + " cannot be " + setting.value);
        parameter.setValue(*value);
        return;
    }
    throw PresetCompiler::Error(setting.line, "there is no parameter " + setting.name + " in this kind of preset");
}

} // namespace

PresetCompiler::PresetCompiler() {
    for (int i = 0; i < plugin_.getParameterCount(); ++i)
        allParameters_.addParameter(plugin_.getParameter(i));
}

int PresetCompiler::kindOfFolder(std::string_view folderName) const {
    for (int kind = 0; kind < plugin_.componentKindCount(); ++kind)
        if (getFileName(removeTrailingBackslash(plugin_.getPresetManager(kind).rootPath())) == folderName)
            return kind;
    // An unmatched name is no error here; a misspelled component folder is noticed only when its
    // settings name parameters that do not fit.
    return GenericPlugin::mainPresets;
}

PresetCompiler::Files PresetCompiler::compile(std::string_view folderName, const std::string& text) {
    const int kind = kindOfFolder(folderName);
    const bool isComponent = kind != GenericPlugin::mainPresets;
    const ParameterCollection& collection = isComponent ? plugin_.componentCollections(kind).front() : allParameters_;
    const int version = isComponent ? plugin_.getComponentPresetVersion(kind) : LumarisPlugin::presetVersion;

    Files files;
    for (const PresetText& preset : parse(text)) {
        // Every preset starts from the defaults, or values from the one before would leak into it.
        for (int i = 0; i < collection.size(); ++i)
            collection[i].resetToDefault();
        for (const Setting& setting : preset.settings)
            apply(setting, collection);
        const std::string fileName = preset.name + plugin_.getPresetManager(kind).getExtension();
        // `emplace` leaves an existing entry alone and returns false, so a repeated name is
        // reported at its second heading instead of replacing the first preset.
        if (!files.emplace(fileName, collection.encode(version)).second)
            throw Error(preset.line, "there already is a preset " + preset.name);
    }
    return files;
}

} // namespace lumaris
