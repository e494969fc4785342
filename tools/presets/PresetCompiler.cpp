#include "tools/presets/PresetCompiler.h"

#include "base/Text.h"
#include "base/files/Paths.h"
#include "framework/presets/PresetManager.h"

#include <cmath>
#include <regex>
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

std::vector<Setting> expandRange(const Setting& setting) {
    static const std::regex range(R"((\d{1,2})\.\.(\d{1,2}))");
    std::smatch match;
    if (!std::regex_search(setting.name, match, range))
        return {setting};

    const int first = std::stoi(match[1]);
    const int count = std::stoi(match[2]) - first + 1;
    const auto values = splitCommaSeparated(replaceAll(setting.value, ", ", ","));
    if (count < 1 || (values.size() != 1 && std::ssize(values) != count))
        throw PresetCompiler::Error(setting.line, "the values do not match the range " + match.str());

    std::vector<Setting> settings;
    for (int i = 0; i < count; ++i)
        settings.push_back({match.prefix().str() + intToString(first + i) + match.suffix().str(),
                            values[i % values.size()], setting.line});
    return settings;
}

std::vector<PresetText> parse(const std::string& text) {
    static const std::regex blank(R"(\s*(#.*)?)"), heading(R"(\[([^\\/:*?"<>|]+)\]\s*)"),
        setting(R"((.+?) = (.+?)\s*)");
    std::vector<PresetText> presets;
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        std::smatch match;
        if (std::regex_match(line, blank))
            continue;
        if (std::regex_match(line, match, heading))
            presets.push_back({match[1], number, {}});
        else if (!presets.empty() && std::regex_match(line, match, setting))
            std::ranges::move(expandRange({match[1], match[2], number}), std::back_inserter(presets.back().settings));
        else
            throw PresetCompiler::Error(number, "expected [Preset Name] or, below one, Parameter = value");
    }
    return presets;
}

// Typing into the editor is forgiving: it clamps, and takes numbers for options. Here that would hide a mistake.
bool meansWhatItSays(AbstractPluginParameter& parameter, const std::string& text, float value) {
    if (parameter.formatValue(value) == text)
        return true;
    auto* continuous = dynamic_cast<FloatPluginParameter*>(&parameter);
    const auto typed = continuous ? continuous->formatter().readDisplayValue(text) : std::nullopt;
    const float shown = parameter.toDisplayValue(value);
    constexpr float tolerance = 1e-4f;
    return typed && std::abs(*typed - shown) <= tolerance * (1 + std::abs(shown));
}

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
    return GenericPlugin::mainPresets;
}

PresetCompiler::Files PresetCompiler::compile(std::string_view folderName, const std::string& text) {
    const int kind = kindOfFolder(folderName);
    const bool isComponent = kind != GenericPlugin::mainPresets;
    const ParameterCollection& collection = isComponent ? plugin_.componentCollections(kind).front() : allParameters_;
    const int version = isComponent ? plugin_.getComponentPresetVersion(kind) : LumarisPlugin::presetVersion;

    Files files;
    for (const PresetText& preset : parse(text)) {
        for (int i = 0; i < collection.size(); ++i)
            collection[i].resetToDefault();
        for (const Setting& setting : preset.settings)
            apply(setting, collection);
        const std::string fileName = preset.name + plugin_.getPresetManager(kind).getExtension();
        if (!files.emplace(fileName, collection.encode(version)).second)
            throw Error(preset.line, "there already is a preset " + preset.name);
    }
    return files;
}

} // namespace lumaris
