/*
 * Creates and tracks the indicators for the window's modulation targets. Target notices add, move
 * or remove an indicator, looked up by parameter index, while each refresh of the slots rebuilds
 * the list of modulated targets and has the indicators update from it. The last indicator made is
 * remembered, because the next target may be merged into it.
 */
#include "window/modulation/targets/ModulationIndicatorManager.h"

#include "framework/modulation/ModMatrixParamController.h"
#include "framework/modulation/ModulationMatrixPlugin.h"
#include "framework/modulation/ModulationSlotParameterSetList.h"
#include "window/modulation/slots/AbstractSlotController.h"

#include <algorithm>
#include <cstdlib>

namespace lumaris {

ModulationIndicatorManager::ModulationIndicatorManager(AbstractSlotController& slotController)
    : slotController_(slotController),
      refreshSubscription_(slotController.refreshedEvent.subscribe([this] { slotsRefreshed(); })),
      byParameter_(static_cast<std::size_t>(slotController.window().core().getParameterCount())) {
    slotController.window().addTargetListener(*this);
}

ModulationIndicator& ModulationIndicatorManager::createIndicator(gui::Control& control, IndexRange targets) {
    // Until the control has a parent, the indicator waits unseen in the root.
    gui::Control& home = control.parent() ? *control.parent() : slotController_.window().root();
    ModulationIndicator& indicator = home.add<ModulationIndicator>(*this, control, targets);
    indicator.place();

    // Entries of indicators that are gone have turned null, and are cleared out here before the
    // list grows.
    std::erase(indicators_, nullptr);
    lastMade_ = indicators_.emplace_back(&indicator);
    return indicator;
}

void ModulationIndicatorManager::targetChanged(int parameterIndex, gui::ValueControl& control, int target,
                                               TargetChange change) {
    // The old entry is emptied in every case; a moved indicator is then filed again under the
    // control's present parameter.
    ModulationIndicator* const existing = std::exchange(byParameter_[parameterIndex], nullptr);
    if (change == TargetChange::moved && existing) {
        existing->setTargets({target, 1});
        lastMade_ = byParameter_[control.parameterIndex] = existing;
    } else if (change == TargetChange::moved || change == TargetChange::added) {
        targetAdded(control, target);
    } else if (existing) {
        existing->destroy();
    }
}

void ModulationIndicatorManager::targetAdded(gui::ValueControl& control, int target) {
    // A merged control gets no entry of its own in `byParameter_`.
    if (suppressions_ == 0 && !tryMerge(control, target))
        byParameter_[control.parameterIndex] = &createIndicator(control, {target, 1});
}

/// A knob that sits inside the ring of the neighbouring target shares that ring's indicator.
bool ModulationIndicatorManager::tryMerge(const gui::Control& control, int target) {
    if (!lastMade_)
        return false;
    const IndexRange targets = lastMade_->targets();
    const gui::Control& outer = lastMade_->targetControl();
    // Merging takes a single target with an adjacent number and a control nested in the other one
    // but not of equal bounds.
    if (targets.count != 1 || std::abs(targets.first - target) != 1 || !control.isNestedIn(outer) ||
        control.bounds.get() == outer.bounds.get())
        return false;

    // The range starts at the lower number, as the knob may come before or after its ring: 7
    // merged with 6 gives 6 and 7.
    lastMade_->setTargets({std::min(targets.first, target), 2});
    return true;
}

bool ModulationIndicatorManager::isModulated(IndexRange targets) const {
    return std::ranges::any_of(modulatedTargets_, [targets](int target) { return targets.contains(target); });
}

void ModulationIndicatorManager::slotsRefreshed() {
    // The list must be complete before the indicators update, since they read it through
    // `isModulated`. Just the active slots count, and a target used by two slots may appear twice
    // without harm.
    modulatedTargets_.clear();
    for (int slot = 0; slot < slotController_.slots().activeCount(); ++slot)
        modulatedTargets_.push_back(slotController_.matrix().getTarget(slot));

    for (ModulationIndicator* indicator : indicators_)
        if (indicator)
            indicator->updateState();
}

} // namespace lumaris
