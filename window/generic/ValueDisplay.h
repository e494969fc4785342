#pragma once

#include "gui/Timer.h"
#include "gui/widgets/labels/MultiLabel.h"

#include <memory>

namespace lumaris {

namespace gui {
class ValueControl;
}

class GenericPluginInterface;

/// Runs the popup that shows the name and value of the parameter under the pointer, and takes a typed value after a
/// double click. It does nothing until it is given a label. GUI thread only.
class ValueDisplay final : public gui::Component {
public:
    explicit ValueDisplay(GenericPluginInterface& window);

    /// A child of the root control.
    void setLabel(gui::CaptionLabel& label);
    /// Has the popup come up while the pointer is on that control.
    void attach(gui::ValueControl& control);

    /// Keeps up with an edit, which the core may not have seen yet.
    void showParameterValueOf(int index, float value);

private:
    void componentDeleted(gui::Component& component) override;

    void showValueDisplay(const gui::ValueControl& control);
    void placeValueDisplay(float value);
    void hideValueDisplay();

    void beginValueTextEdit();
    void valueTextEntered();
    /// Shows the value that was typed beside the control, if it is still there.
    void valueEntered(float value);
    void valueTextClosed();
    void valueDisplayTimeout();

    GenericPluginInterface& window_;
    gui::Weak<gui::CaptionLabel> label_;
    gui::Weak<const gui::Control> anchor_;
    std::unique_ptr<gui::Timer> hideTimer_;
    int shownParameter_ = -1;
    bool editingText_ = false;
};

} // namespace lumaris
