/*
 * Turns the matrix controller's slot edits into reads and writes of the slots' parameters, keeping
 * no copy of the settings. Amounts pass through here in display units, while the base class gets
 * its default level in engine units. beginChange() and endChange() bracket a series of edits as an
 * update of the slot list's owner, so they belong in pairs.
 */
#include "framework/modulation/ModMatrixParamController.h"

#include "framework/modulation/ModulationSlotParameterSetList.h"

namespace lumaris {

// The default level is read from slot 0 on behalf of all slots, so the list must already be
// filled.
ModMatrixParamController::ModMatrixParamController(ModulationMatrix& matrix, ModulationSlotParameterSetList& slots)
    : Controller(matrix, slots[0].level.toEngineValue(slots[0].level.getDefaultValue())), slots_(slots) {}

void ModMatrixParamController::beginChange() {
    slots_.owner().beginUpdate();
}

void ModMatrixParamController::endChange() {
    slots_.owner().endUpdate();
}

int ModMatrixParamController::getSource(int slot) const {
    return slots_[slot].source.getSetting();
}

int ModMatrixParamController::getTarget(int slot) const {
    return slots_[slot].target.getSetting();
}

float ModMatrixParamController::getAmount(int slot) const {
    const auto& level = slots_[slot].level;
    return level.toDisplayValue(level.getValue());
}

bool ModMatrixParamController::isBypassed(int slot) const {
    return slots_[slot].bypassed.getSetting();
}

bool ModMatrixParamController::isInverted(int slot) const {
    return slots_[slot].inverted.getSetting();
}

void ModMatrixParamController::setSource(int slot, int source) {
    slots_[slot].source.setSetting(source);
}

void ModMatrixParamController::setTarget(int slot, int target) {
    slots_[slot].target.setSetting(target);
}

// The inverse of getAmount(): the amount goes back to the parameter's own scale before it is
// stored.
void ModMatrixParamController::setAmount(int slot, float amount) {
    auto& level = slots_[slot].level;
    level.setValue(level.fromDisplayValue(amount));
}

void ModMatrixParamController::setBypassed(int slot, bool bypassed) {
    slots_[slot].bypassed.setSetting(bypassed);
}

void ModMatrixParamController::setInverted(int slot, bool inverted) {
    slots_[slot].inverted.setSetting(inverted);
}

// With 3 slots active, this raises the number to 4 and returns slot 3. Empty slots among the
// active ones are not reused, and the new one counts as active even if the caller leaves it
// unfilled.
int ModMatrixParamController::findFreeSlot() {
    const int count = slots_.activeCount();
    if (count >= slotCount())
        return ModulationMatrix::none;
    slots_.numActive().setTypedValue(count + 1);
    return count;
}

} // namespace lumaris
