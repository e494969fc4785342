/*
 * Moves two sounds in and out of the plugin's live parameters. The stored copy of the current side
 * may lag behind edits until select leaves that side.
 */
#include "framework/state/CompareStates.h"

#include "framework/core/GenericPlugin.h"

namespace lumaris {

void CompareStates::initialize() {
    if (initialized_)
        return;
    states_[currentSlot_] = plugin_.captureState();
    copyToOther();
    initialized_ = true;
}

void CompareStates::switchToOther() {
    select(otherSlot());
    plugin_.restoreState(states_[currentSlot_]);
}

void CompareStates::select(int slot) {
    // Captured before the slot changes, while the parameters still hold the side being left.
    if (slot != currentSlot_)
        states_[currentSlot_] = plugin_.captureState();
    currentSlot_ = slot;
}

void CompareStates::copyToOther() {
    states_[otherSlot()] = plugin_.captureState();
    changed_ = false;
}

} // namespace lumaris
