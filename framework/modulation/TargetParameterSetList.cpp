/*
 * Removes a set that owns modulation targets and keeps the remaining slots aimed correctly.
 * removeSet first removes the slots aimed at the set, then closeGap moves the later sets down and
 * lowers the target numbers that pointed at them.
 */
#include "framework/modulation/TargetParameterSetList.h"

#include "framework/modulation/ModMatrixParamController.h"
#include "framework/modulation/ModulationSlotParameterSetList.h"

namespace lumaris {

AbstractTargetParameterSetList::AbstractTargetParameterSetList(GenericParameterOwner& owner,
                                                               ModulationMatrixOwner& matrixOwner,
                                                               std::string_view name, ModulationRange targets)
    : AbstractParameterSetList(owner, name), matrixOwner_(matrixOwner), targets_(targets) {}

void AbstractTargetParameterSetList::removeSet(int index) {
    if (!canRemoveSet(index))
        return;

    const ScopedUpdate update(owner());
    // A list with perSet 0 owns no targets, so the loop does not run.
    for (int target = targets_.of(index); target < targets_.of(index + 1); ++target)
        matrixOwner_.slotList().removeSlotsOfTarget(target);
    closeGap(index);
}

void AbstractTargetParameterSetList::closeGap(int index) {
    if (!canRemoveSet(index))
        return;

    AbstractParameterSetList::removeSet(index);
    auto& slots = matrixOwner_.slotController();
    // With targets from 10 on and three per set, removing set 0 makes firstMoved 13, and a slot
    // aimed at 14 ends up at 11. For the last possible set the range is empty.
    const int firstMoved = targets_.of(index + 1);
    for (const int slot : slots.getSlotsOfTargetRange(firstMoved, targets_.of(maximumCount()) - firstMoved))
        slots.setTarget(slot, slots.getTarget(slot) - targets_.perSet);
}

} // namespace lumaris
