/*
 * Turns a preset file into calls on a subclass. The tag, the version and all values are read and
 * checked first, and only then do parameters change, inside one update bracket. The collection
 * loader maps file positions straight to positions in its collection.
 */
#include "framework/presets/PresetLoader.h"

#include "base/files/BinaryDataReader.h"
#include "framework/core/GenericPlugin.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace lumaris {
namespace {

std::optional<std::vector<float>> readValues(BinaryDataReader& reader, int wantedCount) {
    const int storedCount = reader.readInt();
    if (storedCount < 0)
        return std::nullopt;

    // Taking the smaller count keeps a huge stored count from causing a huge allocation. If 8 are
    // wanted, a stored 10 gives 8 values, and a stored 6 gives 6, with defaults for positions 6
    // and 7.
    std::vector<float> values(std::min(storedCount, wantedCount));
    for (float& value : values)
        value = reader.readFloat();
    return reader.good() ? std::optional(std::move(values)) : std::nullopt;
}

} // namespace

bool PresetLoader::load(BinaryDataReader& reader, int expectedVersion, std::string_view tagOverride) {
    const std::string tag = reader.readHeader();
    const int version = reader.version();
    if (tag != (tagOverride.empty() ? getTag(version) : std::string(tagOverride)))
        return false;
    // A specific version must match exactly, and acceptVersion is then not asked.
    if (expectedVersion == anyVersion ? !acceptVersion(version) : version != expectedVersion)
        return false;

    // Must follow acceptVersion, where a subclass may build the mapping that determines this
    // count.
    const int count = getParameterCount();
    const auto values = readValues(reader, count);
    if (!values)
        return false;

    const ScopedUpdate update(owner_);
    prepare(version);
    for (int position = 0; position < count; ++position) {
        if (position < std::ssize(*values))
            setValue(position, (*values)[position]);
        else
            setDefault(position);
    }
    finish(version);
    return true;
}

bool PresetLoader::loadFile(const std::string& path, int expectedVersion) {
    BinaryFileReader reader(path);
    return load(reader, expectedVersion);
}

CollectionPresetLoader::CollectionPresetLoader(ParameterCollection& collection)
    : PresetLoader(collection.plugin(), collection.getTag()), collection_(collection) {}

int CollectionPresetLoader::getParameterCount() const {
    return collection_.size();
}

void CollectionPresetLoader::setValue(int position, float value) {
    collection_[position].setValue(value);
}

void CollectionPresetLoader::setDefault(int position) {
    collection_[position].resetToDefault();
}

} // namespace lumaris
