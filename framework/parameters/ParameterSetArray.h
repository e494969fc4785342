#pragma once

#include "framework/parameters/PluginParameterSet.h"

#include <deque>
#include <utility>

namespace lumaris {

/// A run of parameter sets of one kind, created back to back so that their parameters have consecutive indices.
class AbstractParameterSetArray {
public:
    AbstractParameterSetArray() = default;
    virtual ~AbstractParameterSetArray() = default;

    AbstractParameterSetArray(const AbstractParameterSetArray&) = delete;
    AbstractParameterSetArray& operator=(const AbstractParameterSetArray&) = delete;

    /// All sets, whether active or not.
    virtual int getSetCount() const = 0;
    virtual PluginParameterSet& getSet(int index) = 0;
    virtual const PluginParameterSet& getSet(int index) const = 0;

    void setupParameters();
    void resetToDefaults();
    virtual void addParametersTo(ParameterCollection& collection);

    /// Global indices; -1 if there are no parameters.
    virtual int firstParameterIndex() const;
    int lastParameterIndex() const;
    /// -1, which stands for all parameters, is contained in any array that is not empty.
    bool containsParameter(int globalIndex) const;
};

/// Owns sets of type T, which keep their addresses. Can be indexed and iterated.
template <typename T, typename Base = AbstractParameterSetArray>
class ParameterSetArray : public Base {
public:
    using Base::Base;

    /// Constructs the next set in place. Only while the plug-in is being constructed.
    template <typename... Arguments>
    T& addSet(Arguments&&... arguments) {
        return sets_.emplace_back(std::forward<Arguments>(arguments)...);
    }

    int getSetCount() const final { return static_cast<int>(sets_.size()); }
    PluginParameterSet& getSet(int index) final { return sets_[index]; }
    const PluginParameterSet& getSet(int index) const final { return sets_[index]; }

    T& operator[](int index) { return sets_[index]; }
    const T& operator[](int index) const { return sets_[index]; }

    auto begin() { return sets_.begin(); }
    auto end() { return sets_.end(); }
    auto begin() const { return sets_.begin(); }
    auto end() const { return sets_.end(); }

private:
    std::deque<T> sets_;
};

} // namespace lumaris
