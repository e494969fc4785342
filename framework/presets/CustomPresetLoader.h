#pragma once

#include "framework/presets/PresetLoader.h"

#include <span>
#include <vector>

namespace lumaris {

class AbstractPluginParameter;

/// Loads files whose order need not be that of today's parameters, through a mapping from their positions.
///
/// As it stands it takes the current version, and any older one for which the library embeds a preset map. A subclass
/// that knows its old formats overrides acceptVersion and builds the mapping there.
class CustomPresetLoader : public PresetLoader {
public:
    static constexpr int noCurrentVersion = -1;

    CustomPresetLoader(GenericParameterOwner& owner, std::string tag, int currentVersion = noCurrentVersion);

protected:
    void clearMapping();
    /// Each of these appends to the mapping.
    void addParameter(AbstractPluginParameter& parameter) { mapping_.push_back({.parameter = &parameter}); }
    /// `count` parameters with consecutive indices.
    void addParameterRange(const AbstractPluginParameter& first, int count);
    /// The value for an index of -1 is dropped.
    void addParameterList(std::span<const int> indices);
    void addUnusedValue() { mapping_.emplace_back(); }
    /// For a value that no longer has a parameter of its own, but that finish needs.
    void addCapture(float& target) { mapping_.push_back({.capture = &target}); }

    bool acceptVersion(int version) override;
    int getParameterCount() const override { return static_cast<int>(mapping_.size()); }
    void prepare(int version) override;
    void setValue(int position, float value) override;
    void setDefault(int position) override;

private:
    struct Destination {
        AbstractPluginParameter* parameter = nullptr;
        float* capture = nullptr;
    };

    bool readPresetMap(int version);

    const int currentVersion_;
    std::vector<Destination> mapping_;
    /// Indices of the parameters that the file's version did not have.
    std::vector<int> absent_;
};

} // namespace lumaris
