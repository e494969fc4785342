#pragma once

#include "gui/drawing/Bitmap.h"
#include "gui/text/Text.h"

#include <memory>

namespace lumaris {

namespace gui {
class Control;
}

/// Draws the small flags that show which MIDI controller a control is bound to. A flag hangs to the right of and below
/// its anchor, and is mirrored where that would take it out of the window. All points are in root coordinates.
class ControllerLabel {
public:
    /// Where a flag goes.
    struct Placement {
        gui::Rect bounds;
        gui::Mirror mirror = gui::Mirror::none;
        /// How far mirroring moves the flag's contents, which keep clear of its point.
        gui::Point shift;
    };

    ControllerLabel(std::string_view imageName, const gui::Control& clearButton);

    gui::Point textOffset;
    /// From a flag's top right corner to the top left corner of the clear button.
    gui::Point clearButtonOffset;

    Placement place(gui::Point anchor, bool withClearButton) const;
    gui::Point clearButtonPosition(const Placement& placement) const;

    /// Controller -1 is shown as a dash.
    void draw(gui::Canvas& canvas, const Placement& placement, int controller);

private:
    const gui::Control& clearButton_;
    gui::Bitmap image_;
    std::unique_ptr<gui::Text> number_;
};

} // namespace lumaris
