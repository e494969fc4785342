/*
 * Draws one-pixel vertical lines at positions proportional to the logarithm of their frequency,
 * and redraws when a property that moves or colours them changes.
 */
#include "window/filter/FrequencyDisplay.h"

#include "gui/drawing/Canvas.h"

#include <cmath>

namespace lumaris {

void FrequencyDisplay::propertyChanged(const void* property) {
    if (property == &margin || property == &gridColour || property == &minimumLog2Hz || property == &maximumLog2Hz)
        invalidate();
    Control::propertyChanged(property);
}

void FrequencyDisplay::draw(gui::Canvas& canvas) {
    // With the default limits, 80 and 90 kHz lie above the maximum, so their lines fall to the
    // right of the right margin's edge.
    for (const int decadeHz : {10, 100, 1000, 10000})
        for (int multiple = 1; multiple < 10; ++multiple)
            drawGridLine(canvas, static_cast<float>(decadeHz * multiple));
}

void FrequencyDisplay::drawGridLine(gui::Canvas& canvas, float frequencyHz) const {
    // The last line needs a pixel of its own, hence the 1. A width of 286 with a margin of 10
    // gives a span of 265, so the limits fall on x = 10 and x = 275, the outermost pixels inside
    // the margins.
    const auto span = static_cast<float>(width() - 2 * margin - 1);
    const float offset = (std::log2(frequencyHz) - minimumLog2Hz) * span / (maximumLog2Hz - minimumLog2Hz);
    const auto x = static_cast<int>(offset + static_cast<float>(margin));
    canvas.fillRect({x, 0, x + 1, height()}, gridColour);
}

} // namespace lumaris
