#pragma once

#include "gui/drawing/Geometry.h"

namespace lumaris {

namespace gui {
class Control;
}

enum class PopupSide { left, right, above, below };

/// The control's area in root coordinates.
gui::Rect boundsInRoot(const gui::Control& control);

/// Shows a child of the root control on one side of `anchor`, or on the opposite side if it does not fit there.
void placePopup(gui::Control& popup, gui::Rect anchor, PopupSide side, int margin);

/// Shows a child of the root control right next to another control.
void showHintAt(gui::Control& hint, const gui::Control& anchor, PopupSide side);

} // namespace lumaris
