/*
 * Turns two parameter values into the place of a dot and draws it through a mask. valuesChanged()
 * works out the position from `area`, and drawState() uses the stored result.
 */
#include "window/sources/XYControllerButton.h"

#include "framework/parameters/AbstractPluginParameter.h"

namespace lumaris {

XYControllerButton::XYControllerButton(GenericPluginInterface& window, const Style& style, const gui::Bitmap& dot,
                                       const gui::Bitmap& mask)
    : ParameterButton(window, style), dot_(dot), mask_(mask) {
    clickEnabled = false;
    clampDrag = false;
    mapper(horizontalSlot).accelerated = false;
    mapper(verticalSlot).accelerated = false;
}

void XYControllerButton::propertyChanged(const void* property) {
    // With a drag length equal to the area's size, crossing the area takes a parameter through its
    // whole range, so the dot keeps pace with the pointer.
    if (property == &area) {
        mapper(horizontalSlot).dragLength = area->width();
        mapper(verticalSlot).dragLength = area->height();
    }
    ParameterButton::propertyChanged(property);
}

// Cuts off the fraction: a normalised 0.5 over a length of 125 gives 62.
int XYControllerButton::pixelsAlong(int slot, int length) const {
    return static_cast<int>(parameter(slot)->normalize(getDisplayValue(slot)) * static_cast<float>(length));
}

void XYControllerButton::valuesChanged() {
    const gui::Point centre{area->left + pixelsAlong(horizontalSlot, area->width()),
                            area->bottom - pixelsAlong(verticalSlot, area->height())};
    const gui::Point position = centre - dot_.bounds().centre();
    // Value changes too small to move the dot by a pixel end at the same position and cause no
    // repaint.
    if (std::exchange(dotPosition_, position) != position)
        invalidate();
}

void XYControllerButton::drawState(gui::Canvas& canvas, gui::DrawState state) {
    ParameterButton::drawState(canvas, state);
    canvas.drawBitmapMasked(dot_, localRect(), -dotPosition_, mask_, {});
}

} // namespace lumaris
