#pragma once

#include "framework/parameters/GenericParameterOwner.h"

#include <vector>

namespace lumaris {

class ParameterCollection;

/// A group of parameters that a product repeats, such as those of one filter.
///
/// A subclass holds its parameters as members with the set as their owner, and the set passes them on to the plug-in.
/// Sets nest: a set may own a list of further sets, whose parameters then count as its own.
class PluginParameterSet : public GenericParameterOwner {
public:
    /// A set that hosts list under a group of its own.
    PluginParameterSet(GenericParameterOwner& owner, std::string_view name);
    /// A set that shares its owner's group.
    explicit PluginParameterSet(GenericParameterOwner& owner);

    PluginParameterSet(const PluginParameterSet&) = delete;
    PluginParameterSet& operator=(const PluginParameterSet&) = delete;

    /// Sets ranges, units and texts, once all parameters exist.
    virtual void setupParameters() {}

    void addParametersTo(ParameterCollection& collection) const;
    /// `other` must be a set of the same kind.
    void copyValuesFrom(const PluginParameterSet& other);
    void resetToDefaults();

    void beginUpdate() final { owner_.beginUpdate(); }
    void endUpdate() final { owner_.endUpdate(); }
    AbstractPluginParameter& getParameter(int index) const final { return *parameters_[index]; }
    int getParameterCount() const final { return static_cast<int>(parameters_.size()); }
    int getGroup() const final { return group_; }
    void parameterChanged(int globalIndex, float value, ChangeSource source) final;
    int addParameter(AbstractPluginParameter& parameter) final;
    int addGroup(std::string_view name) final { return owner_.addGroup(name); }

private:
    GenericParameterOwner& owner_;
    const int group_;
    std::vector<AbstractPluginParameter*> parameters_;
};

} // namespace lumaris
