/*
 * Tells a click on the selector from a drag: a press counts as a click until the pointer has moved
 * far enough, and from then on its movement scrolls the bar.
 */
#include "window/modulation/sources/SourceSelector.h"

#include "window/modulation/sources/SourceController.h"
#include "window/modulation/sources/SourceSelectionBar.h"

#include <cstdlib>

namespace lumaris {

namespace {
constexpr int dragThresholdPixels = 5;
}

SourceSelector::SourceSelector(SourceSelectionBar& bar, const Style& style) : Button(bar.ui(), style), bar_(bar) {
    hitThreshold = 0;
    animator = &bar.controller().window().animator();
}

void SourceSelector::mouseDown(gui::MouseButton, gui::Point point, gui::Modifiers) {
    gesture_ = Gesture::pressed;
    lastPointInBar_ = position() + point;
}

void SourceSelector::mouseMove(gui::Point point, gui::Modifiers) {
    // Measured in bar coordinates, because the selector itself moves when the row scrolls.
    const gui::Point travel = position() + point - lastPointInBar_;
    if (gesture_ == Gesture::pressed && std::max(std::abs(travel.x), std::abs(travel.y)) >= dragThresholdPixels)
        gesture_ = Gesture::dragging;
    if (gesture_ == Gesture::dragging) {
        // The first step includes the distance to the threshold, so the selector does not lag
        // behind the pointer.
        lastPointInBar_ += travel;
        bar_.scrollBy(travel.x);
    }
}

void SourceSelector::mouseUp(gui::MouseButton, gui::Point, gui::Modifiers) {
    if (std::exchange(gesture_, Gesture::none) == Gesture::pressed)
        bar_.clickAt(lastPointInBar_);
}

} // namespace lumaris
