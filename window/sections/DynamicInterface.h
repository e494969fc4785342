#pragma once

#include "window/generic/ControlFactory.h"

#include <vector>

namespace lumaris {

/// A panel whose controls are bound to parameters, can be released all at once to be bound to others, and which can
/// ask to be removed. GUI thread only.
class DynamicInterface : public gui::Control {
public:
    explicit DynamicInterface(GenericPluginInterface& window);

    GenericPluginInterface& window() const { return window_; }
    /// Null if it has none.
    gui::Button* closeButton() const { return closeButton_; }

protected:
    /// Fills this panel; `origin` is added to every position.
    ControlFactory factory(gui::Point origin = {}) { return {window_, *this, origin}; }

    /// Binds through the window, and remembers the pair for `releaseBindings`.
    void bindControl(const AbstractPluginParameter& parameter, gui::ValueControl& control, int target = -1);
    void releaseBindings();

    /// A click on the button has `removeRequest` run from the event queue.
    void setCloseButton(gui::Button& button);
    virtual void removeRequest() = 0;

private:
    struct Binding {
        const AbstractPluginParameter* parameter;
        gui::Weak<gui::ValueControl> control;
    };

    void deferredCall() final { removeRequest(); }

    GenericPluginInterface& window_;
    std::vector<Binding> bindings_;
    gui::Weak<gui::Button> closeButton_;
};

} // namespace lumaris
