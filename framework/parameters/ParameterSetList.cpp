#include "framework/parameters/ParameterSetList.h"

#include "audio/graph/Producer.h"
#include "framework/parameters/ParameterCollection.h"

#include <algorithm>

namespace lumaris {

void AbstractParameterSetList::NumActiveParameter::applyValue(float value) {
    PropPluginParameter::applyValue(value);
    const int count = toStep(value);
    for (const auto& nodes : componentArrays_)
        for (int i = 0; i < std::ssize(nodes); ++i)
            if (nodes[i])
                nodes[i]->setActive(i < count);
}

AbstractParameterSetList::AbstractParameterSetList(GenericParameterOwner& owner, std::string_view name)
    : owner_(owner), numActive_(owner, "Num Active " + std::string(name)) {}

void AbstractParameterSetList::insertSet(int index) {
    const int count = activeCount();
    if (index < 0 || index > count || count >= maximumCount())
        return;

    const ScopedUpdate update(owner_);
    numActive_.setTypedValue(count + 1);
    for (int i = count; i >= std::max(index, 1); --i)
        getSet(i).copyValuesFrom(getSet(i - 1));
}

void AbstractParameterSetList::removeSet(int index) {
    if (!canRemoveSet(index))
        return;

    const ScopedUpdate update(owner_);
    const int last = activeCount() - 1;
    numActive_.setTypedValue(last);
    for (int i = index; i < last; ++i)
        getSet(i).copyValuesFrom(getSet(i + 1));
    getSet(last).resetToDefaults();
}

void AbstractParameterSetList::addParametersTo(ParameterCollection& collection) {
    collection.addParameter(numActive_);
    AbstractParameterSetArray::addParametersTo(collection);
}

} // namespace lumaris
