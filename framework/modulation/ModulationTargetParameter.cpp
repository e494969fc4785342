/*
 * Ties a continuous parameter to a modulation target by writing its converted value into the
 * matrix as the target's base value.
 */
#include "framework/modulation/ModulationTargetParameter.h"

#include "audio/modulation/ModulationTarget.h"
#include "framework/modulation/ModulationMatrixOwner.h"

namespace lumaris {

ModulationTargetParameter::ModulationTargetParameter(GenericParameterOwner& owner, ModulationMatrixOwner& matrixOwner,
                                                     std::string name, int target)
    : FloatPluginParameter(owner, std::move(name)), matrixOwner_(matrixOwner), target_(target) {
    // target_ is set by now, so the owner can already call target() here.
    matrixOwner_.addTargetParameter(*this);
}

void ModulationTargetParameter::applyValue(float value) {
    matrixOwner_.getMatrix().target(target_).setValue(toEngineValue(value));
}

} // namespace lumaris
