#include "framework/parameters/ParameterCollection.h"

#include "base/files/BinaryDataWriter.h"
#include "base/files/Files.h"
#include "framework/core/GenericPlugin.h"
#include "framework/presets/PresetLoader.h"

#include <algorithm>

namespace lumaris {

int ParameterCollection::addParameter(AbstractPluginParameter& parameter) {
    parameters_.push_back(&parameter);
    return size() - 1;
}

std::string ParameterCollection::getTag() const {
    return plugin_.getPluginId();
}

std::vector<float> ParameterCollection::getValues() const {
    std::vector<float> values(parameters_.size());
    std::ranges::transform(parameters_, values.begin(), &AbstractPluginParameter::getValue);
    return values;
}

void ParameterCollection::setValues(std::span<const float> values) {
    for (std::size_t i = 0; i < std::min(values.size(), parameters_.size()); ++i)
        parameters_[i]->setValue(values[i]);
}

Bytes ParameterCollection::encode(int version) const {
    BinaryDataWriter writer;
    writer.writeHeader(getTag(), version);
    writer.writeInt(size());
    for (const float value : getValues())
        writer.writeFloat(value);
    return writer.bytes();
}

bool ParameterCollection::save(const std::string& path, int version) const {
    return writeFile(path, encode(version));
}

bool ParameterCollection::load(const std::string& path, int expectedVersion) {
    return CollectionPresetLoader(*this).loadFile(path, expectedVersion);
}

} // namespace lumaris
