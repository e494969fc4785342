/*
 * Gives the controller interface direct access to the matrix's slots, sources and targets. Reads
 * and edits go straight to those records, so there is nothing to collect between beginChange and
 * endChange. Where the base class would scan the slots to find those of a source or target, this
 * one uses the lists that the sources and targets hold.
 */
#include "audio/modulation/InternalController.h"

#include "audio/modulation/ModulationSlot.h"
#include "audio/modulation/ModulationSource.h"
#include "audio/modulation/ModulationTarget.h"

namespace lumaris {
namespace {

using Slots = ModulationMatrix::Controller::Slots;

constexpr float halfAmount = 0.5f;

// Copies the indices out of the records, so a caller can edit slots while walking the result. The
// list comes in by value, which lets a caller move one through repeated calls and keep appending.
Slots withIndicesOf(std::span<ModulationMatrix::Slot* const> records, Slots slots = {}) {
    for (const auto* record : records)
        slots.push_back(record->index());
    return slots;
}

} // namespace

ModulationMatrix::InternalController::InternalController(ModulationMatrix& matrix) : Controller(matrix, halfAmount) {}

int ModulationMatrix::InternalController::getSource(int slot) const {
    return matrix().slot(slot).source();
}

int ModulationMatrix::InternalController::getTarget(int slot) const {
    return matrix().slot(slot).target();
}

// The amount is the value of a target of its own, not a field of the slot, which is how other
// slots can modulate it.
float ModulationMatrix::InternalController::getAmount(int slot) const {
    return matrix().target(getAmountTarget(slot)).value();
}

bool ModulationMatrix::InternalController::isBypassed(int slot) const {
    return matrix().slot(slot).isBypassed();
}

bool ModulationMatrix::InternalController::isInverted(int slot) const {
    return matrix().slot(slot).isInverted();
}

void ModulationMatrix::InternalController::setSource(int slot, int source) {
    matrix().slot(slot).setSource(source);
}

void ModulationMatrix::InternalController::setTarget(int slot, int target) {
    matrix().slot(slot).setTarget(target);
}

void ModulationMatrix::InternalController::setAmount(int slot, float amount) {
    matrix().target(getAmountTarget(slot)).setValue(amount);
}

void ModulationMatrix::InternalController::setBypassed(int slot, bool bypassed) {
    matrix().slot(slot).setBypassed(bypassed);
}

void ModulationMatrix::InternalController::setInverted(int slot, bool inverted) {
    matrix().slot(slot).setInverted(inverted);
}

Slots ModulationMatrix::InternalController::getSlotsOfSource(int source) const {
    return withIndicesOf(matrix().source(source).slots());
}

Slots ModulationMatrix::InternalController::getSlotsOfTarget(int target) const {
    return withIndicesOf(matrix().target(target).slots());
}

// Results are grouped by target, not in ascending slot order as in the base class. A target listed
// twice contributes its slots twice.
Slots ModulationMatrix::InternalController::getSlotsOfTargets(std::span<const int> targets) const {
    Slots slots;
    for (const int target : targets)
        slots = withIndicesOf(matrix().target(target).slots(), std::move(slots));
    return slots;
}

// Same walk as in the base class, but without testing each slot of the matrix. Marking before
// following the slots ends the recursion when connections form a loop.
void ModulationMatrix::InternalController::markDependencies(int target) {
    if (markTarget(target))
        for (const Slot* slot : matrix().target(target).slots())
            markSlotDependencies(slot->index());
}

} // namespace lumaris
