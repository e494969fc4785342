/*
 * Keeps a table, by parameter, of the controls that stand for modulation targets, in step with the
 * bindings of the window. Binding first empties the parameter's entry through releaseTarget and
 * then fills it; unbinding uses the same path if the control still holds the entry. Changes reach
 * the drag manager first and the target listeners last. A second table, by target, tells whether
 * the set behind a target is active.
 */
#include "window/modulation/ModulationMatrixPluginInterface.h"

#include "audio/modulation/ModulationMatrix.h"
#include "framework/modulation/ModulationMatrixPlugin.h"
#include "framework/modulation/ModulationSlotParameterSetList.h"

namespace lumaris {

ModulationMatrixPluginInterface::ModulationMatrixPluginInterface(std::unique_ptr<gui::UserInterface> ui,
                                                                 ModulationMatrixPlugin& core, InterfaceListener* host,
                                                                 std::string backgroundImageName)
    : GenericPluginInterface(std::move(ui), core, host, std::move(backgroundImageName)), modulationCore_(core),
      targetControls_(static_cast<std::size_t>(core.getParameterCount())),
      targetInstances_(static_cast<std::size_t>(core.getMatrix().targetCount())) {
    addTargetInstances(core.slotList());
}

ModulationMatrixPluginInterface::~ModulationMatrixPluginInterface() {
    // Called in the destructor's body, so that the tables and the drag manager still exist while
    // it runs.
    shutDown();
}

void ModulationMatrixPluginInterface::addTargetInstances(const AbstractTargetParameterSetList& list) {
    const ModulationRange targets = list.targets();
    // A set owns the targets from of(instance) up to, but not including, of(instance + 1). If
    // of(2) is 14 and of(3) is 17, targets 14, 15 and 16 belong to instance 2.
    for (int instance = 0; instance < list.maximumCount(); ++instance)
        for (int target = targets.of(instance); target < targets.of(instance + 1); ++target)
            targetInstances_[target] = {instance, &list};
}

bool ModulationMatrixPluginInterface::isTargetInUse(int target) const {
    const auto& [instance, list] = targetInstance(target);
    return !list || instance < list->activeCount();
}

void ModulationMatrixPluginInterface::bindControl(const AbstractPluginParameter& parameter, gui::ValueControl& control,
                                                  int target) {
    const int index = parameter.getIndex();
    // The entry is freed even if the same control is bound again: targetOf then finds no target
    // for it, and it is added afresh, so listeners hear replaced and then added.
    releaseTarget(index, TargetChange::replaced);
    if (target == noTarget) {
        GenericPluginInterface::bindControl(parameter, control);
        return;
    }

    // Read before the base class binds the control to its new parameter. When a control moves from
    // parameter 12 to 30, entry 12 is emptied, entry 30 is filled, and listeners get 12 while the
    // control already says 30. It stays with the drag manager throughout.
    const int formerIndex = control.parameterIndex;
    const bool isMoving = targetOf(control) != noTarget;
    if (isMoving)
        targetControls_[formerIndex] = {};
    else
        dragManager_.addTarget(control);
    targetControls_[index] = {&control, target};
    GenericPluginInterface::bindControl(parameter, control);

    if (isMoving)
        notifyTargetListeners(formerIndex, control, target, TargetChange::moved);
    else
        notifyTargetListeners(index, control, target, TargetChange::added);
}

void ModulationMatrixPluginInterface::unbindControl(const AbstractPluginParameter& parameter,
                                                    gui::ValueControl& control) {
    // The entry may by now belong to another control bound to the same parameter, which must keep
    // it.
    if (targetControls_[parameter.getIndex()].control == &control)
        releaseTarget(parameter.getIndex(), TargetChange::removed);
    GenericPluginInterface::unbindControl(parameter, control);
}

int ModulationMatrixPluginInterface::targetOf(const gui::Control& control) const {
    const auto* bound = dynamic_cast<const gui::ValueControl*>(&control);
    if (!bound || bound->parameterIndex < 0)
        return noTarget;
    // A control can have a parameter without being its entry here, for instance when it was bound
    // without a target.
    const TargetControl& entry = targetControls_[bound->parameterIndex];
    return entry.control == bound ? entry.target : noTarget;
}

void ModulationMatrixPluginInterface::releaseTarget(int parameter, TargetChange change) {
    // The entry is emptied before anyone is told, so targetOf no longer finds the control when the
    // listeners ask. The copy keeps what they need to hear.
    const TargetControl entry = std::exchange(targetControls_[parameter], {});
    if (!entry.control)
        return;
    dragManager_.removeTarget(*entry.control);
    notifyTargetListeners(parameter, *entry.control, entry.target, change);
}

void ModulationMatrixPluginInterface::notifyTargetListeners(int parameter, gui::ValueControl& control, int target,
                                                            TargetChange change) {
    // Listeners need not outlive the window's shutdown, so none may be called while the controls
    // are being torn down.
    if (ui().isDestroying())
        return;
    for (TargetListener* listener : targetListeners_)
        listener->targetChanged(parameter, control, target, change);
}

} // namespace lumaris
