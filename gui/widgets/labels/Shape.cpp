/*
 * Paints a frame and, within it, a fill, and repaints when either changes.
 */
#include "gui/widgets/labels/Shape.h"

#include "gui/drawing/Canvas.h"

namespace lumaris::gui {

void Shape::propertyChanged(const void* property) {
    if (property == &fillColour || property == &frameColour || property == &frameWidth)
        invalidate();
    Control::propertyChanged(property);
}

void Shape::draw(Canvas& canvas) {
    Rect inside = localRect();
    if (frameWidth > 0) {
        // The fill leaves the frame uncovered: 100 by 50 with a frame of 2 fills 96 by 46.
        inside = inside.shrunk(frameWidth);
        canvas.drawFrame(inside, frameColour, frameWidth);
    }
    if (fillColour->a > 0)
        canvas.fillRect(inside, fillColour);
}

} // namespace lumaris::gui
