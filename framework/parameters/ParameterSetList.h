#pragma once

#include "framework/parameters/EngineParameters.h"
#include "framework/parameters/ParameterSetArray.h"

#include <vector>

namespace lumaris {

namespace wave {
class Producer;
}

/// Sets that the user can add and remove.
///
/// Hosts need a fixed list of parameters, so every set always exists, and a "Num Active" parameter, whose index
/// precedes theirs, says how many of them are in use. Inserting and removing move values from set to set.
class AbstractParameterSetList : public AbstractParameterSetArray {
public:
    /// The count, which also switches off the engine nodes of the sets beyond it.
    class NumActiveParameter final : public PropPluginParameter<int> {
    public:
        using PropPluginParameter::PropPluginParameter;

        void addComponentArray(std::vector<wave::Producer*> nodes) { componentArrays_.push_back(std::move(nodes)); }
        void applyValue(float value) override;

    private:
        std::vector<std::vector<wave::Producer*>> componentArrays_;
    };

    /// Give numActive() its range, then add as many sets as its maximum.
    AbstractParameterSetList(GenericParameterOwner& owner, std::string_view name);

    GenericParameterOwner& owner() const { return owner_; }

    NumActiveParameter& numActive() { return numActive_; }
    const NumActiveParameter& numActive() const { return numActive_; }
    int activeCount() const { return numActive_.getStep(); }
    int minimumCount() const { return static_cast<int>(numActive_.getMinimum()); }
    int maximumCount() const { return static_cast<int>(numActive_.getMaximum()); }

    /// Moves the sets from `index` on up by one. The new set starts as a copy of the one before it, or at the front as
    /// a copy of the one after it. Does nothing if the list is full or `index` is above the count.
    void insertSet(int index);

    /// Whether `index` is an active set and the count is above its minimum.
    bool canRemoveSet(int index) const { return index >= 0 && index < activeCount() && activeCount() > minimumCount(); }
    /// Moves the later sets down and resets the one that falls out of use. Does nothing unless canRemoveSet.
    virtual void removeSet(int index);

    /// Registers one engine node (or null) per set, to run only while its set is active.
    void addComponentArray(std::vector<wave::Producer*> nodes) { numActive_.addComponentArray(std::move(nodes)); }

    void addParametersTo(ParameterCollection& collection) override;
    int firstParameterIndex() const override { return numActive_.getIndex(); }

private:
    GenericParameterOwner& owner_;
    NumActiveParameter numActive_;
};

/// A list that owns sets of type T. Indexing and iteration cover the inactive sets too.
template <typename T>
class ParameterSetList : public ParameterSetArray<T, AbstractParameterSetList> {
public:
    using ParameterSetArray<T, AbstractParameterSetList>::ParameterSetArray;
};

} // namespace lumaris
