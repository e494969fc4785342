/*
 * Builds a table that sends each position of a preset file to a parameter, to a captured float or
 * nowhere. With a current version set, acceptVersion rebuilds it for each file: in parameter order
 * for that version, or from an embedded map for an older one. The base class then takes its value
 * count from the table and calls back with positions in it.
 */
#include "framework/presets/CustomPresetLoader.h"

#include "base/files/BinaryDataReader.h"
#include "base/platform/Module.h"
#include "framework/parameters/AbstractPluginParameter.h"

namespace lumaris {
namespace {

constexpr std::string_view presetMapTag = "PMap";

std::string presetMapName(const std::string& tag, int version) {
    return "PresetMap_" + tag + '_' + std::to_string(version) + ".kvpresetmap";
}

std::vector<int> readIndices(BinaryDataReader& reader, int count) {
    std::vector<int> indices(count);
    for (int& index : indices)
        index = reader.readInt();
    return indices;
}

} // namespace

CustomPresetLoader::CustomPresetLoader(GenericParameterOwner& owner, std::string tag, int currentVersion)
    : PresetLoader(owner, std::move(tag)), currentVersion_(currentVersion) {}

void CustomPresetLoader::clearMapping() {
    mapping_.clear();
    absent_.clear();
}

void CustomPresetLoader::addParameterRange(const AbstractPluginParameter& first, int count) {
    for (int i = 0; i < count; ++i)
        addParameter(owner().getParameter(first.getIndex() + i));
}

void CustomPresetLoader::addParameterList(std::span<const int> indices) {
    for (const int index : indices)
        mapping_.push_back({.parameter = index >= 0 ? &owner().getParameter(index) : nullptr});
}

bool CustomPresetLoader::acceptVersion(int version) {
    if (version < 1)
        return false;
    // The mapping is then the subclass's own work and has to survive from load to load, so this
    // comes before the clearing.
    if (currentVersion_ == noCurrentVersion)
        return true;

    clearMapping();
    if (version != currentVersion_)
        return version < currentVersion_ && readPresetMap(version);
    for (int index = 0; index < owner().getParameterCount(); ++index)
        addParameter(owner().getParameter(index));
    return true;
}

bool CustomPresetLoader::readPresetMap(int version) {
    const auto resource = findResource(presetMapName(getTag(version), version));
    if (!resource)
        return false;

    BinaryDataReader reader(*resource);
    const std::string tag = reader.readHeader();
    const int total = reader.readInt();
    const int stored = reader.readInt();
    // A map fits only an owner with the parameter count it was made for. With a total of 10 and 8
    // stored, 8 indices follow in file order, then the 2 that the old version lacked.
    if (tag != presetMapTag || total != owner().getParameterCount() || stored < 1 || stored > total)
        return false;

    addParameterList(readIndices(reader, stored));
    absent_ = readIndices(reader, total - stored);
    return reader.good();
}

void CustomPresetLoader::prepare(int /*version*/) {
    // No file position leads to these, so neither setValue nor setDefault would reach them and
    // they would keep the previous sound's values.
    for (const int index : absent_)
        owner().getParameter(index).resetToDefault();
}

void CustomPresetLoader::setValue(int position, float value) {
    const auto [parameter, capture] = mapping_[position];
    if (parameter)
        parameter->setValue(value);
    if (capture)
        *capture = value;
}

// A capture is not written here, so after a short file its target holds what it held before.
void CustomPresetLoader::setDefault(int position) {
    if (AbstractPluginParameter* const parameter = mapping_[position].parameter)
        parameter->resetToDefault();
}

} // namespace lumaris
