#pragma once

#include "gui/widgets/labels/ImageLabel.h"

#include <string>

namespace lumaris {

class GenericPluginInterface;

/// Runs the panel that explains the control under the pointer. Clicks pass through it, unless it holds a message: that
/// is pinned, and stays until it is clicked. It does nothing until it is given a panel. GUI thread only.
class HelpHints {
public:
    explicit HelpHints(GenericPluginInterface& window) : window_(window) {}

    /// A child of the root control.
    void setDisplay(gui::ImageLabel& display);

    /// Shows a control's help text if the user wants hints; an empty text hides the panel.
    void showHint(const std::string& text);
    /// Pins a text whether or not the user wants hints.
    void showMessage(const std::string& text);
    /// Greets the user, unless this version has done so before.
    void showWelcomeHintIfDue();

private:
    bool show(const std::string& text, bool wanted);
    void pinHint();
    void closeHint();

    GenericPluginInterface& window_;
    gui::Weak<gui::ImageLabel> display_;
};

} // namespace lumaris
