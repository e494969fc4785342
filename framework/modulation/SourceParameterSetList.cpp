/*
 * Removes a set of modulation sources together with the slots that depend on it. The slots of its
 * sources go first, then the base class clears its targets and closes the gap, and last the slots
 * that read later sets are renumbered.
 */
#include "framework/modulation/SourceParameterSetList.h"

#include "framework/modulation/ModMatrixParamController.h"
#include "framework/modulation/ModulationSlotParameterSetList.h"

namespace lumaris {

AbstractSourceParameterSetList::AbstractSourceParameterSetList(GenericParameterOwner& owner,
                                                               ModulationMatrixOwner& matrixOwner,
                                                               std::string_view name, ModulationRange sources,
                                                               ModulationRange targets)
    : AbstractTargetParameterSetList(owner, matrixOwner, name, targets), sources_(sources) {}

void AbstractSourceParameterSetList::removeSet(int index) {
    if (!canRemoveSet(index))
        return;

    const ScopedUpdate update(owner());
    // With sources from 4 on and two per set, removing set 1 clears sources 6 and 7; firstMoved is
    // 8, and a slot that read 8 then reads 6.
    const int firstMoved = sources_.of(index + 1);
    for (int source = sources_.of(index); source < firstMoved; ++source)
        matrixOwner().slotList().removeSlotsOfSource(source);
    AbstractTargetParameterSetList::removeSet(index);

    // The slots are looked up only now, since the removals above can shift slot numbers.
    auto& slots = matrixOwner().slotController();
    for (const int slot : slots.getSlotsOfSourceRange(firstMoved, sources_.of(maximumCount()) - firstMoved))
        slots.setSource(slot, slots.getSource(slot) - sources_.perSet);
}

} // namespace lumaris
