/*
 * Keeps the parameter sets of the slots and removes slots without leaving gaps. A removal first
 * has the slot controller clear the slots concerned and takes the indices it returns; removeSlots
 * then drops those sets through the inherited closeGap, which also renumbers the targets of slots
 * aimed at later amounts. makeIndexedNameList lists names in the order in which ModulationRange
 * numbers the items of its sets.
 */
#include "framework/modulation/ModulationSlotParameterSetList.h"

#include "base/Text.h"
#include "framework/modulation/ModMatrixParamController.h"
#include "framework/modulation/ModulationMatrixPlugin.h"

#include <algorithm>

namespace lumaris {
namespace {

// The text for none takes index 0, so name n of the matrix's numbering becomes option n + 1.
std::vector<std::string> optionsFrom(const std::string& textForNone, std::string_view names) {
    return splitCommaSeparated(names.empty() ? textForNone : textForNone + "," + std::string(names));
}

} // namespace

ModulationSlotParameterSetList::ModulationSlotParameterSetList(ModulationMatrixPlugin& plugin, int slotCount,
                                                               int firstAmountTarget, std::string_view sourceNames,
                                                               std::string_view targetNames)
    : ParameterSetArray(plugin, plugin, "Slots", {firstAmountTarget, 1}), optionTexts_{
                                                                              optionsFrom("< Source >", sourceNames),
                                                                              optionsFrom("< Target >", targetNames)} {
    numActive().setRange(0, slotCount, 0);
    // Slot n owns target firstAmountTarget + n: if the first is 40, slot 2 has its amount at 42.
    for (int slot = 0; slot < slotCount; ++slot)
        addSet(plugin, plugin, slot, targets().of(slot), optionTexts_);
    plugin.slotList_ = this;
}

void ModulationSlotParameterSetList::removeSet(int index) {
    if (!canRemoveSet(index))
        return;
    const ScopedUpdate update(owner());
    removeSlots(matrixOwner().slotController().clearSlot(index));
}

void ModulationSlotParameterSetList::removeSlotsOfSource(int source) {
    const ScopedUpdate update(owner());
    removeSlots(matrixOwner().slotController().clearSlotsOfSource(source));
}

void ModulationSlotParameterSetList::removeSlotsOfTarget(int target) {
    const ScopedUpdate update(owner());
    removeSlots(matrixOwner().slotController().clearSlotsOfTarget(target));
}

/// From the highest index down, so that no removal moves a slot that is still to go.
void ModulationSlotParameterSetList::removeSlots(std::vector<int> indices) {
    std::ranges::sort(indices, std::greater());
    // This calls closeGap and not removeSet, because the slots are already cleared and removeSet
    // would start clearing again.
    for (const int index : indices)
        closeGap(index);
}

std::string makeIndexedNameList(std::string_view setName, int count, std::string_view items) {
    // Without items there is still one empty suffix, so the inner loop runs once per number and
    // yields the bare names.
    const std::vector<std::string> suffixes = items.empty() ? std::vector<std::string>(1) : splitCommaSeparated(items);
    std::string list;
    for (int number = 1; number <= count; ++number)
        for (const std::string& suffix : suffixes)
            list += (list.empty() ? "" : ",") + std::string(setName) + " " + intToString(number) +
                    (suffix.empty() ? "" : " ") + suffix;
    return list;
}

} // namespace lumaris
