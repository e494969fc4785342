#pragma once

#include "framework/modulation/TargetParameterSetList.h"

namespace lumaris {

/// A list whose sets are modulation sources, and may own targets as well. Removing a set also removes the slots that
/// read it, and keeps the slots that read later sets connected to them as they move down.
class AbstractSourceParameterSetList : public AbstractTargetParameterSetList {
public:
    AbstractSourceParameterSetList(GenericParameterOwner& owner, ModulationMatrixOwner& matrixOwner,
                                   std::string_view name, ModulationRange sources, ModulationRange targets = {});

    ModulationRange sources() const { return sources_; }
    void removeSet(int index) override;

private:
    const ModulationRange sources_;
};

template <typename T>
using SourceParameterSetList = ParameterSetArray<T, AbstractSourceParameterSetList>;

} // namespace lumaris
