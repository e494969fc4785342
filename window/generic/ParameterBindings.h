#pragma once

#include "gui/widgets/values/ValueControl.h"

#include <vector>

namespace lumaris {

class AbstractPluginParameter;
class GenericPluginInterface;

/// The table of the one control that stands for each parameter in a window. A control that dies is unbound through the
/// window, so its owner need not. GUI thread only.
class ParameterBindings final : public gui::Component {
public:
    explicit ParameterBindings(GenericPluginInterface& window);

    /// Null for none.
    gui::ValueControl* controlOf(int index) const { return bindings_[index].control; }

    /// Gives a free parameter a free control, which takes on its range and value.
    void add(const AbstractPluginParameter& parameter, gui::ValueControl& control);
    /// Has the gestures of the parameter's control edit it.
    void forwardEdits(const AbstractPluginParameter& parameter);
    /// Frees both, ending a gesture that is being forwarded.
    void remove(int index);

    /// Moves the control, or for -1 every control, to its parameter's value.
    void updateControl(int index);

private:
    struct Binding {
        gui::Weak<gui::ValueControl> control;
        std::vector<NotifyEvent::Subscription> editHandlers;
    };

    void componentDeleted(gui::Component& component) override;

    GenericPluginInterface& window_;
    std::vector<Binding> bindings_;
};

} // namespace lumaris
