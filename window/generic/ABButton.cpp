/*
 * Draws the caption as two adjoining texts, so that each letter can have its own strength. The
 * whole caption is left to the base class while the button is disabled.
 */
#include "window/generic/ABButton.h"

#include "gui/UserInterface.h"

namespace lumaris {

ABButton::ABButton(gui::UserInterface& ui, const Style& style)
    : Button(ui, style), leftPart_(ui.createText()), rightPart_(ui.createText()) {
    caption().text = "A/B";
}

void ABButton::propertyChanged(const void* property) {
    if (property == &slot)
        invalidate();
    else
        Button::propertyChanged(property);
}

void ABButton::drawText(gui::Canvas& canvas, gui::Point position) {
    if (!enabled) {
        Button::drawText(canvas, position);
        return;
    }
    // The slash goes with the active letter: slot 0 gives "A/" and "B", any other slot "A" and
    // "/B".
    const bool isA = slot == 0;
    setPart(*leftPart_, isA ? "A/" : "A", isA);
    setPart(*rightPart_, isA ? "B" : "/B", !isA);
    canvas.drawText(*leftPart_, position);
    // The second part starts where the first ends, so the text and weight must be set before the
    // width is read.
    canvas.drawText(*rightPart_, position + gui::Point{leftPart_->getWidth(), 0});
}

void ABButton::setPart(gui::Text& part, const std::string& text, bool isActive) const {
    constexpr int inactiveLevel = 90;

    const gui::Colour colour = caption().colour;
    part.text = text;
    part.bold = caption().bold;
    part.colour = isActive ? colour : colour.withAlpha(gui::scaleByLevel(colour.a, inactiveLevel));
}

} // namespace lumaris
