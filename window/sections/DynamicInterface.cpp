/*
 * Remembers which controls a panel has bound to which parameters, so that they can be undone
 * together, and defers its close request until after the click.
 */
#include "window/sections/DynamicInterface.h"

#include "window/generic/GenericPluginInterface.h"

namespace lumaris {

DynamicInterface::DynamicInterface(GenericPluginInterface& window) : Control(window.ui()), window_(window) {}

void DynamicInterface::bindControl(const AbstractPluginParameter& parameter, gui::ValueControl& control, int target) {
    window_.bindControl(parameter, control, target);
    bindings_.push_back({&parameter, &control});
}

void DynamicInterface::releaseBindings() {
    // The list is emptied before the first unbind, so a second call finds nothing to undo. A
    // control that has died since reads as null and is skipped.
    for (const Binding& binding : std::exchange(bindings_, {}))
        if (binding.control)
            window_.unbindControl(*binding.parameter, *binding.control);
}

void DynamicInterface::setCloseButton(gui::Button& button) {
    closeButton_ = &button;
    button.clickEvent.add([this] { ui().postDeferredCall(*this); });
}

} // namespace lumaris
