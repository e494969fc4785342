#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace lumaris {

class ModMatrixParamController;
class ModulationMatrix;
class ModulationSlotParameterSetList;
class ModulationTargetParameter;

/// Ties a plug-in's modulation matrix to the parameters that hold its settings. The parameters register themselves
/// while the plug-in is constructed; everything else may be called on any thread once it is complete.
class ModulationMatrixOwner {
public:
    ModulationMatrixOwner();
    virtual ~ModulationMatrixOwner();

    virtual ModulationMatrix& getMatrix() = 0;

    /// Edits slots by way of their parameters, as the editor and the preset importer must.
    ModMatrixParamController& slotController();
    ModulationSlotParameterSetList& slotList() const { return *slotList_; }
    /// The parameter that holds a target's base value; null if it has none.
    ModulationTargetParameter* targetParameter(int target) const;

private:
    friend ModulationSlotParameterSetList;
    friend ModulationTargetParameter;

    void addTargetParameter(ModulationTargetParameter& parameter);

    ModulationSlotParameterSetList* slotList_ = nullptr;
    std::vector<ModulationTargetParameter*> targetParameters_;
    std::unique_ptr<ModMatrixParamController> controller_;
    std::once_flag controllerCreated_;
};

} // namespace lumaris
