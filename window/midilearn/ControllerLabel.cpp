/*
 * Places and paints the flag that names a bound controller. Callers ask place for a position and
 * hand the same placement to draw and clearButtonPosition, so that flag, number and clear button
 * agree on the mirroring.
 */
#include "window/midilearn/ControllerLabel.h"

#include "gui/UserInterface.h"
#include "gui/controls/Control.h"

namespace lumaris {
namespace {

using gui::Mirror;

constexpr int clearButtonGap = 2;

Mirror mirrorFor(bool leftRight, bool topBottom) {
    if (leftRight)
        return topBottom ? Mirror::both : Mirror::leftRight;
    return topBottom ? Mirror::topBottom : Mirror::none;
}

} // namespace

ControllerLabel::ControllerLabel(std::string_view imageName, const gui::Control& clearButton)
    : clearButtonOffset{-clearButton.width(), 0}, clearButton_(clearButton), number_(clearButton.ui().createText()) {
    image_.loadResource(imageName);
}

ControllerLabel::Placement ControllerLabel::place(gui::Point anchor, bool withClearButton) const {
    const int width = image_.width() + (withClearButton ? clearButton_.width() + clearButtonGap : 0);
    const int height = image_.height();
    const gui::Control& root = clearButton_.ui().getRootControl();
    // A flag that ends exactly at the window's edge still fits. An image 40 wide, a clear button
    // of 16 and the gap of 2 make 58; at 750 in a window of 800 that would end at 808, so the flag
    // starts at 692 instead.
    const bool leftOfAnchor = anchor.x + width > root.width();
    const bool aboveAnchor = anchor.y + height > root.height();

    Placement placement{.mirror = mirrorFor(leftOfAnchor, aboveAnchor)};
    if (leftOfAnchor) {
        anchor.x -= width;
        placement.shift.x = -textOffset.x;
    }
    if (aboveAnchor) {
        anchor.y -= height;
        // Turns the button's distance from the top into one from the bottom. With height 30,
        // offset 3 and a button 12 high the shift is 13, and the button's top moves from 3 to 16.
        placement.shift.y = height - 2 * clearButtonOffset.y - clearButton_.height() + 1;
    }
    placement.bounds = gui::Rect::fromSize(anchor.x, anchor.y, width, height);
    return placement;
}

gui::Point ControllerLabel::clearButtonPosition(const Placement& placement) const {
    return gui::Point{placement.bounds.right, placement.bounds.top} + clearButtonOffset + placement.shift;
}

void ControllerLabel::draw(gui::Canvas& canvas, const Placement& placement, int controller) {
    gui::Bitmap flag;
    flag.copyMirrored(image_, placement.mirror);
    if (placement.bounds.width() == flag.width())
        canvas.drawBitmap(flag, placement.bounds.topLeft());
    else
        canvas.drawStretched(flag, flag.bounds(), placement.bounds);

    number_->text = controller >= 0 ? std::to_string(controller) : "-";
    // Uses the unstretched width, so the number stays at the left and the added room is left for
    // the clear button.
    const gui::Point centred{(flag.width() - number_->getWidth()) / 2, (flag.height() - number_->getHeight()) / 2};
    canvas.drawText(*number_, placement.bounds.topLeft() + centred + textOffset + placement.shift);
}

} // namespace lumaris
