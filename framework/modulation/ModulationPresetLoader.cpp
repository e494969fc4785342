/*
 * Gives preset conversion its tools for rewriting modulation slots: scaling, duplicating, sorting
 * and renumbering. Edits go through the owner's slot controller and so end up in the slots'
 * parameters. A slot's amount can itself be a target, so scaling and duplicating also follow the
 * slots that modulate it. Searches compare the numbers stored at that moment, so whether a step
 * runs before or after remapping decides which numbering its arguments must use.
 */
#include "framework/modulation/ModulationPresetLoader.h"

#include "framework/modulation/ModMatrixParamController.h"
#include "framework/modulation/ModulationMatrixPlugin.h"
#include "framework/modulation/ModulationSlotParameterSetList.h"
#include "framework/modulation/SourceParameterSetList.h"

#include <cmath>

namespace lumaris {
namespace {

constexpr int none = ModulationMatrix::none;

// An index that the table does not cover becomes `none`, which disconnects that end of the slot.
int lookUp(std::span<const int> table, int index) {
    return index >= 0 && index < std::ssize(table) ? table[index] : none;
}

} // namespace

ModulationPresetLoader::ModulationPresetLoader(ModulationMatrixPlugin& plugin, std::string tag, int currentVersion)
    : CustomPresetLoader(plugin, std::move(tag), currentVersion), matrixOwner_(plugin) {}

ModMatrixParamController& ModulationPresetLoader::slots() const {
    return matrixOwner_.slotController();
}

void ModulationPresetLoader::scaleSlotAmount(int slot, float factor) {
    // A slot has one target, so the only one that can turn up twice is the first, if it is part of a loop.
    std::vector<int> toScale{slot};
    // Goes by index, because push_back() may move the storage while the list is being walked.
    for (std::size_t done = 0; done < toScale.size(); ++done) {
        const int next = toScale[done];
        slots().setAmount(next, slots().getAmount(next) * factor);
        // If slot 4 modulates the amount of slot 2, scaling slot 2 by 0.5 halves slot 4 as well,
        // and then whatever modulates slot 4, so the modulation stays in proportion to the amount.
        for (const int modulator : slots().getSlotsOfTarget(slots().getAmountTarget(next)))
            if (modulator != slot)
                toScale.push_back(modulator);
    }
}

void ModulationPresetLoader::scaleSlotsOfTarget(int target, float factor) {
    for (const int slot : slots().getSlotsOfTarget(target))
        scaleSlotAmount(slot, factor);
}

void ModulationPresetLoader::scaleSlotsOfTargetFromSource(int target, int source, float factor) {
    for (const int slot : slots().getSlotsOfTarget(target))
        if (slots().getSource(slot) == source)
            scaleSlotAmount(slot, factor);
}

void ModulationPresetLoader::scaleSlotsOfTargetFromKind(int target, int sourceKind, float factor) {
    for (const int slot : slots().getSlotsOfKinds(sourceKind, none))
        if (slots().getTarget(slot) == target)
            scaleSlotAmount(slot, factor);
}

void ModulationPresetLoader::scaleSlotsOfSourceKind(int targetKind, int source, float factor) {
    for (const int slot : slots().getSlotsOfKinds(none, targetKind))
        if (slots().getSource(slot) == source)
            scaleSlotAmount(slot, factor);
}

// An amount of 0.8 and a factor of -0.5 give a copy with 0.4 and the opposite inversion. The slots
// that modulate the amount are copied along with it. If free slots run out on the way, the copies
// made so far stay and the remaining modulators are left out.
int ModulationPresetLoader::duplicateSlot(int slot, float factor) {
    const int copy = slots().findFreeSlot();
    if (copy == none)
        return none;

    const auto modulators = slots().getSlotsOfTarget(slots().getAmountTarget(slot));
    slots().copySlot(slot, copy);
    slots().setAmount(copy, slots().getAmount(slot) * std::abs(factor));
    if (factor < 0.0f)
        slots().setInverted(copy, !slots().isInverted(slot));

    // A fresh copy of a modulator still aims at the original slot's amount and has to be turned to
    // the new one. It gets only the size of the factor, as the sign has been dealt with on the
    // copy itself.
    for (const int modulator : modulators)
        if (const int copyOfModulator = duplicateSlot(modulator, std::abs(factor)); copyOfModulator != none)
            slots().setTarget(copyOfModulator, slots().getAmountTarget(copy));
    return copy;
}

void ModulationPresetLoader::compactAndSortSlots(int count) {
    slots().compactSlots();
    slots().sortSlots(count);

    // Counts the filled slots at the front: five in a row and then an empty one give 5. Compacting
    // has to come first, since a slot behind a gap would be left out of the count.
    int used = 0;
    while (used < count && !slots().isEmpty(used))
        ++used;
    matrixOwner_.slotList().numActive().setTypedValue(used);
}

void ModulationPresetLoader::removeUnusedSources(AbstractSourceParameterSetList& list) {
    // Runs from the last set down, so that a removal does not disturb the numbers of those still
    // to be visited. Sets below minimumCount() stay even if no slot uses them.
    for (int set = list.activeCount() - 1; set >= list.minimumCount(); --set)
        if (slots().getSlotsOfSource(list.sources().of(set)).empty())
            list.removeSet(set);
}

void ModulationPresetLoader::remapSources(std::span<const int> table) {
    // Goes through all slots, active or not, and translates each one once, so a new number is
    // never taken for an old one.
    for (int slot = 0; slot < slots().slotCount(); ++slot)
        slots().setSource(slot, lookUp(table, slots().getSource(slot)));
}

void ModulationPresetLoader::remapTargets(int oldFirstAmountTarget, std::span<const int> table) {
    for (int slot = 0; slot < slots().slotCount(); ++slot) {
        const int old = slots().getTarget(slot);
        // Targets from oldFirstAmountTarget on are slot amounts, which keep their order and only
        // shift. If they began at 40 and now begin at 50, old target 43 becomes 50 + 43 - 40 = 53.
        const int target =
            old < oldFirstAmountTarget ? lookUp(table, old) : slots().getAmountTarget(0) + old - oldFirstAmountTarget;
        // The shifted number can lie past the end when the old target was the amount of a slot
        // that this matrix does not have.
        slots().setTarget(slot, target < slots().matrix().targetCount() ? target : none);
    }
}

} // namespace lumaris
