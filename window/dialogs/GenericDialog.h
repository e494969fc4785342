#pragma once

#include "gui/controls/Dialog.h"
#include "gui/widgets/labels/Image.h"
#include "gui/widgets/labels/MultiLabel.h"

#include <string>
#include <string_view>

namespace lumaris {

class GenericPluginInterface;

/// A picture with text on it in the middle of the window, which takes no other input until the dialog has closed. Add
/// it to the root control.
class GenericDialog : public gui::Dialog {
public:
    struct Style {
        std::string_view backgroundImageName;
        gui::Point textOrigin; ///< Of the first line, in the picture.
    };

    GenericDialog(GenericPluginInterface& window, const Style& style);

protected:
    gui::Image& picture() const { return picture_; }
    /// One line that lets clicks through, at a position relative to the text origin.
    gui::Label& addLabel(int x, int y, const std::string& text);
    void close();

private:
    GenericPluginInterface& window_;
    gui::Image& picture_;
    gui::Point textOrigin_;
};

} // namespace lumaris
