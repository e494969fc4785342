/*
 * Positions popups next to an area given in root coordinates, centred on it across the other axis,
 * then shows them in front.
 */
#include "window/generic/Popups.h"

#include "gui/UserInterface.h"

#include <algorithm>

namespace lumaris {

gui::Rect boundsInRoot(const gui::Control& control) {
    return control.localRect().movedTo(control.offsetInRoot());
}

void placePopup(gui::Control& popup, gui::Rect anchor, PopupSide side, int margin) {
    gui::Control& root = popup.ui().getRootControl();
    const gui::Point size = popup.localRect().size();
    const gui::Point room = root.localRect().size() - size;
    // Axis 0 is horizontal, 1 vertical, so one calculation serves all four sides.
    const int axis = side == PopupSide::left || side == PopupSide::right ? 0 : 1;
    const int crossAxis = 1 - axis;

    const int before = anchor.topLeft()[axis] - margin - size[axis];
    const int after = anchor.topLeft()[axis] + anchor.size()[axis] + margin;
    const bool prefersAfter = side == PopupSide::right || side == PopupSide::below;
    const int preferred = prefersAfter ? after : before;
    const int opposite = prefersAfter ? before : after;
    const int centred = anchor.centre()[crossAxis] - size[crossAxis] / 2;

    gui::Point position;
    // With a room of 300, an anchor at 280 of width 40, a margin of 4 and a popup 100 wide, right
    // gives 324, which does not fit, so left gives 176. The opposite side is taken unchecked.
    position[axis] = preferred >= 0 && preferred < room[axis] ? preferred : opposite;
    // Zero wins last, so a popup larger than the root starts at its edge.
    position[crossAxis] = std::max(std::min(centred, room[crossAxis]), 0);

    popup.setPosition(position);
    popup.visible = true;
    root.bringToFront(popup);
}

void showHintAt(gui::Control& hint, const gui::Control& anchor, PopupSide side) {
    constexpr int margin = 2;
    placePopup(hint, boundsInRoot(anchor), side, margin);
}

} // namespace lumaris
