/*
 * Keeps a table with one slot per parameter, indexed by parameter number. Adding a control fills
 * the slot and the control's own `parameterIndex`; removing it resets both. Forwarding is a
 * separate step, so a control can show a parameter without its gestures editing it.
 */
#include "window/generic/ParameterBindings.h"

#include "framework/core/GenericPlugin.h"
#include "window/generic/ControlFactory.h"
#include "window/generic/GenericPluginInterface.h"

namespace lumaris {

ParameterBindings::ParameterBindings(GenericPluginInterface& window)
    : Component(window.ui()), window_(window), bindings_(static_cast<std::size_t>(window.core().getParameterCount())) {}

void ParameterBindings::add(const AbstractPluginParameter& parameter, gui::ValueControl& control) {
    const int index = parameter.getIndex();
    // The range has to be in place before `updateControl` sets the value.
    configureControl(control, parameter);
    control.parameterIndex = index;
    bindings_[index].control = &control;
    link(control);
    updateControl(index);
}

// Call it after `add`: the slot's control is dereferenced without a check.
void ParameterBindings::forwardEdits(const AbstractPluginParameter& parameter) {
    Binding& binding = bindings_[parameter.getIndex()];
    gui::ValueControl& control = *binding.control;
    const auto forward = [&](NotifyEvent& event, gui::EditKind kind) {
        binding.editHandlers.push_back(
            event.subscribe([this, &control, &parameter, kind] { window_.controlEdited(control, parameter, kind); }));
    };
    forward(control.editBeginEvent, gui::EditKind::begin);
    forward(control.valueChangedEvent, gui::EditKind::change);
    forward(control.editEndEvent, gui::EditKind::end);
}

void ParameterBindings::remove(int index) {
    Binding& binding = bindings_[index];
    // Ends the gesture while the handlers are still subscribed, so the window receives the end
    // step. Without handlers the gesture belongs to the control's owner and runs on.
    if (binding.control && !binding.editHandlers.empty())
        binding.control->endGesture();
    if (binding.control)
        binding.control->parameterIndex = -1;
    binding = {};
}

void ParameterBindings::updateControl(int index) {
    if (index < 0) {
        for (int each = 0; each < std::ssize(bindings_); ++each)
            updateControl(each);
    } else if (gui::ValueControl* control = controlOf(index)) {
        control->setNormalizedValue(window_.core().getParameter(index).getNormalizedValue());
    }
}

void ParameterBindings::componentDeleted(gui::Component& component) {
    auto* control = dynamic_cast<gui::ValueControl*>(&component);
    // An index of -1 means the control was unbound earlier, so there is nothing left to undo.
    if (control && control->parameterIndex >= 0)
        window_.unbindControl(window_.core().getParameter(control->parameterIndex), *control);
}

} // namespace lumaris
