/*
 * Edits the modulation slots and decides which of them pass the target filter. A press on a
 * watched control sets the filter, which leads to refresh, as does a parameter change. There
 * applyFilter makes one state for each active slot, the subclass shows them in updateSlots, and
 * refreshedEvent fires last, when the panels are up to date.
 */
#include "window/modulation/slots/AbstractSlotController.h"

#include "framework/modulation/ModMatrixParamController.h"
#include "framework/modulation/ModulationMatrixPlugin.h"
#include "framework/modulation/ModulationSlotParameterSetList.h"
#include "gui/widgets/values/ValueControl.h"

#include <algorithm>

namespace lumaris {

namespace {
constexpr char noFreeSlotMessage[] = "No free slots are available. Clear one or more slots and try again.";
}

AbstractSlotController::AbstractSlotController(ModulationMatrixPluginInterface& window) : window_(window) {
    window_.addTargetListener(*this);
}

ModMatrixParamController& AbstractSlotController::matrix() const {
    return window_.modulationCore().slotController();
}

ModulationSlotParameterSetList& AbstractSlotController::slots() const {
    return window_.modulationCore().slotList();
}

IndexRange AbstractSlotController::slotLevelTargets() const {
    // Each slot has one level target, in slot order, so a level target minus the first gives its
    // slot.
    return {slots().targets().first, slots().maximumCount()};
}

void AbstractSlotController::targetChanged(int, gui::ValueControl& control, int, TargetChange change) {
    // A moved control stays watched: its subscription holds the control, and targetTouched asks
    // for its target at each press.
    if (change == TargetChange::moved)
        return;
    // Entries of deleted controls go too, and a control that is added again does not end up with
    // two subscriptions.
    std::erase_if(watchedControls_,
                  [&](const WatchedControl& each) { return !each.control || each.control == &control; });
    if (change == TargetChange::added)
        watchedControls_.push_back(
            {&control, control.mouseDownEvent.subscribe([this, &control] { targetTouched(control); })});
}

void AbstractSlotController::targetTouched(const gui::ValueControl& control) {
    const int target = window_.targetOf(control);
    // Slot levels are targets as well, but pressing one leaves the filter as it is.
    if (target >= 0 && !slotLevelTargets().contains(target))
        setTargetFilter({target, 1});
}

void AbstractSlotController::setTargetFilter(IndexRange targets) {
    if (std::exchange(targetFilter_, targets) != targets)
        refresh(-1);
}

void AbstractSlotController::refresh(int parameterIndex) {
    if (!slots().containsParameter(parameterIndex))
        return;
    updateSlots(applyFilter(slotOfParameter(parameterIndex)));
    refreshedEvent.fire();
}

/// -1 unless the parameter belongs to an active slot.
int AbstractSlotController::slotOfParameter(int parameterIndex) const {
    const int firstOfSlots = slots().firstParameterIndex() + 1;
    if (parameterIndex < firstOfSlots)
        return -1;
    // The list's first parameter belongs to no slot, hence the 1 added above. If the list starts
    // at 100 and a slot has 5 parameters, parameter 108 gives (108 - 101) / 5, slot 1. All slots
    // must have equally many parameters.
    const int slot = (parameterIndex - firstOfSlots) / slots()[0].getParameterCount();
    return slot < slots().activeCount() ? slot : -1;
}

std::vector<FilterState> AbstractSlotController::applyFilter(int editedSlot) {
    std::vector<FilterState> states;
    for (int slot = 0, count = slots().activeCount(); slot < count; ++slot)
        states.push_back(matchesFilter(slot) ? FilterState::matching : FilterState::excluded);

    // An empty filter contains no target, so it ends here too, with all slots unfiltered. With a
    // filter on target 7 and slots that modulate 7 and 9, the states are matching and excluded,
    // until an edit to the second slot that leaves it on another target clears the filter.
    const bool anyMatches = std::ranges::count(states, FilterState::matching) > 0;
    if (!anyMatches || (editedSlot >= 0 && !matchesFilter(editedSlot))) {
        // Set directly, since setTargetFilter would start another refresh inside this one.
        targetFilter_ = {};
        std::ranges::fill(states, FilterState::unfiltered);
    }
    return states;
}

/// A slot also matches by modulating the level of one that does. A chain longer than the list can only be a cycle.
bool AbstractSlotController::matchesFilter(int slot) const {
    const IndexRange levels = slotLevelTargets();
    // If level targets start at 10, a slot with target 12 modulates the level of slot 2, so the
    // search goes on with that slot's target. The filter is tested before the levels, so it may
    // itself hold a level target.
    for (int hops = 0; hops <= levels.count; ++hops) {
        const int target = matrix().getTarget(slot);
        if (targetFilter_.contains(target))
            return true;
        if (!levels.contains(target))
            return false;
        slot = target - levels.first;
    }
    return false;
}

int AbstractSlotController::addSlot(int source, int target) {
    if (slots().activeCount() >= slots().maximumCount()) {
        window_.ui().showMessage(noFreeSlotMessage, gui::MessageButtons::ok);
        // The window may be gone once the message returns, so nothing of it is touched after that.
        return -1;
    }
    const ModulationMatrix::Controller::Change change(matrix());
    const int slot = matrix().findFreeSlot();
    if (slot >= 0)
        matrix().connect(slot, source, target);
    return slot;
}

void AbstractSlotController::removeSlot(int slot) {
    slots().removeSet(slot);
    // The undo step comes after the removal, so that it includes it.
    window_.commitEdit();
}

} // namespace lumaris
