#pragma once

#include "gui/controls/Control.h"
#include "gui/drawing/Bitmap.h"

namespace lumaris {

/// Stands in, during MIDI learn, for a parameter that has no control of its own: a small image that floats over the
/// control through which the parameter is edited, and that is gone once that control is. Points are in root
/// coordinates.
class ParameterGhostControl {
public:
    virtual ~ParameterGhostControl() = default;

    int parameterIndex() const { return parameterIndex_; }
    const gui::Bitmap& image() const { return image_; }
    /// Null once it has been deleted.
    gui::Control* control() const { return control_; }

    bool isVisible() const;
    /// Only for a visible ghost.
    gui::Rect bounds() const { return image_.bounds().movedTo(getPosition()); }
    bool isHitAt(gui::Point point) const;

protected:
    ParameterGhostControl(int parameterIndex, std::string_view imageName, gui::Control& control);

    /// Of the image's top left corner. Asked only while the control lives.
    virtual gui::Point getPosition() const = 0;

private:
    const int parameterIndex_;
    gui::Bitmap image_;
    const gui::Weak<gui::Control> control_;
};

} // namespace lumaris
