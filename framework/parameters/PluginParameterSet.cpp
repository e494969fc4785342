#include "framework/parameters/PluginParameterSet.h"

#include "framework/parameters/AbstractPluginParameter.h"
#include "framework/parameters/ParameterCollection.h"

namespace lumaris {

PluginParameterSet::PluginParameterSet(GenericParameterOwner& owner, std::string_view name)
    : owner_(owner), group_(owner.addGroup(name)) {}

PluginParameterSet::PluginParameterSet(GenericParameterOwner& owner) : owner_(owner), group_(owner.getGroup()) {}

void PluginParameterSet::addParametersTo(ParameterCollection& collection) const {
    for (AbstractPluginParameter* parameter : parameters_)
        collection.addParameter(*parameter);
}

void PluginParameterSet::copyValuesFrom(const PluginParameterSet& other) {
    for (int i = 0; i < getParameterCount(); ++i)
        getParameter(i).setValue(other.getParameter(i).getValue());
}

void PluginParameterSet::resetToDefaults() {
    for (AbstractPluginParameter* parameter : parameters_)
        parameter->resetToDefault();
}

void PluginParameterSet::parameterChanged(int globalIndex, float value, ChangeSource source) {
    owner_.parameterChanged(globalIndex, value, source);
}

int PluginParameterSet::addParameter(AbstractPluginParameter& parameter) {
    parameters_.push_back(&parameter);
    return owner_.addParameter(parameter);
}

} // namespace lumaris
