/*
 * Finds the parameter behind a matrix target, and makes the slot controller when it is first asked
 * for.
 */
#include "framework/modulation/ModulationMatrixOwner.h"

#include "framework/modulation/ModMatrixParamController.h"
#include "framework/modulation/ModulationTargetParameter.h"

namespace lumaris {

ModulationMatrixOwner::ModulationMatrixOwner() = default;
ModulationMatrixOwner::~ModulationMatrixOwner() = default;

ModMatrixParamController& ModulationMatrixOwner::slotController() {
    // Put off until first use, since getMatrix() is pure virtual here and the slot list is still
    // null at construction. Threads that ask together get the same controller.
    std::call_once(controllerCreated_,
                   [this] { controller_ = std::make_unique<ModMatrixParamController>(getMatrix(), slotList()); });
    return *controller_;
}

ModulationTargetParameter* ModulationMatrixOwner::targetParameter(int target) const {
    return target >= 0 && target < std::ssize(targetParameters_) ? targetParameters_[target] : nullptr;
}

void ModulationMatrixOwner::addTargetParameter(ModulationTargetParameter& parameter) {
    // The table is indexed by target, which must not be negative: target 5 in an empty table makes
    // six entries, the first five null.
    if (parameter.target() >= std::ssize(targetParameters_))
        targetParameters_.resize(parameter.target() + 1);
    targetParameters_[parameter.target()] = &parameter;
}

} // namespace lumaris
