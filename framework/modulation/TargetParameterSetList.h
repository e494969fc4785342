#pragma once

#include "framework/parameters/ParameterSetList.h"

namespace lumaris {

class ModulationMatrixOwner;

/// Where the sets of a list lie in the matrix's numbering of sources or of targets.
struct ModulationRange {
    int first = 0;
    int perSet = 0;

    /// The first number that belongs to a set.
    constexpr int of(int set) const { return first + set * perSet; }
};

/// A list whose sets own modulation targets. Removing a set also removes the slots aimed at it, and keeps the slots
/// aimed at later sets pointing at them as they move down.
class AbstractTargetParameterSetList : public AbstractParameterSetList {
public:
    AbstractTargetParameterSetList(GenericParameterOwner& owner, ModulationMatrixOwner& matrixOwner,
                                   std::string_view name, ModulationRange targets);

    ModulationRange targets() const { return targets_; }
    void removeSet(int index) override;

protected:
    ModulationMatrixOwner& matrixOwner() const { return matrixOwner_; }
    /// Removes a set that no slot is aimed at any more.
    void closeGap(int index);

private:
    ModulationMatrixOwner& matrixOwner_;
    const ModulationRange targets_;
};

template <typename T>
using TargetParameterSetList = ParameterSetArray<T, AbstractTargetParameterSetList>;

} // namespace lumaris
