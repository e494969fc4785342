#pragma once

#include "base/Bytes.h"

#include <span>
#include <string>
#include <vector>

namespace lumaris {

class AbstractPluginParameter;
class GenericPlugin;

/// An ordered list of borrowed parameters: the unit that a preset file or a component preset stores.
class ParameterCollection {
public:
    explicit ParameterCollection(GenericPlugin& plugin) : plugin_(plugin) {}

    /// Returns the parameter's position in this collection.
    int addParameter(AbstractPluginParameter& parameter);

    int size() const { return static_cast<int>(parameters_.size()); }
    AbstractPluginParameter& operator[](int position) const { return *parameters_[position]; }

    GenericPlugin& plugin() const { return plugin_; }
    /// The four characters that this collection's files begin with.
    std::string getTag() const;

    std::vector<float> getValues() const;
    /// Surplus values are ignored; parameters without a value keep theirs.
    void setValues(std::span<const float> values);

    /// The contents of a preset file with the current values.
    Bytes encode(int version) const;
    /// If this fails, an existing file is left as it was.
    [[nodiscard]] bool save(const std::string& path, int version) const;
    /// If this fails, no value has changed.
    [[nodiscard]] bool load(const std::string& path, int expectedVersion);

private:
    GenericPlugin& plugin_;
    std::vector<AbstractPluginParameter*> parameters_;
};

} // namespace lumaris
