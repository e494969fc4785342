#include "framework/parameters/ParameterSetArray.h"

#include "framework/parameters/AbstractPluginParameter.h"

namespace lumaris {

void AbstractParameterSetArray::setupParameters() {
    for (int i = 0; i < getSetCount(); ++i)
        getSet(i).setupParameters();
}

void AbstractParameterSetArray::resetToDefaults() {
    for (int i = 0; i < getSetCount(); ++i)
        getSet(i).resetToDefaults();
}

void AbstractParameterSetArray::addParametersTo(ParameterCollection& collection) {
    for (int i = 0; i < getSetCount(); ++i)
        getSet(i).addParametersTo(collection);
}

int AbstractParameterSetArray::firstParameterIndex() const {
    if (getSetCount() == 0 || getSet(0).getParameterCount() == 0)
        return -1;
    return getSet(0).getParameter(0).getIndex();
}

int AbstractParameterSetArray::lastParameterIndex() const {
    if (getSetCount() == 0 || getSet(0).getParameterCount() == 0)
        return firstParameterIndex();
    const PluginParameterSet& lastSet = getSet(getSetCount() - 1);
    return lastSet.getParameter(lastSet.getParameterCount() - 1).getIndex();
}

bool AbstractParameterSetArray::containsParameter(int globalIndex) const {
    const int first = firstParameterIndex();
    if (first < 0)
        return false;
    return globalIndex == -1 || (globalIndex >= first && globalIndex <= lastParameterIndex());
}

} // namespace lumaris
