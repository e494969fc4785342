/*
 * Turns a vertical drag into steps of the value and keeps the caption in line with it. A press
 * records an origin, and each move counts from there, not from the last move, so slow drags lose
 * no fraction of a step.
 */
#include "gui/widgets/buttons/IntValueButton.h"

#include <algorithm>
#include <string>

namespace lumaris::gui {
namespace {

constexpr int shiftSpeedUp = 10;

} // namespace

IntValueButton::IntValueButton(UserInterface& ui, const Style& style) : Button(ui, style) {
    updateCaption();
}

void IntValueButton::controlPropertyChanged(const void* property) {
    Button::controlPropertyChanged(property);
    if (isValueOrRange(property))
        updateCaption();
}

void IntValueButton::updateCaption() {
    caption().text = std::to_string(value.get());
}

void IntValueButton::mouseDown(MouseButton button, Point point, Modifiers modifiers) {
    // Set before the base call, which may run a menu and the release that clears this flag, or
    // delete the button.
    dragging_ = true;
    origin_ = {point.y, value, modifiers};
    Button::mouseDown(button, point, modifiers);
}

void IntValueButton::mouseMove(Point point, Modifiers modifiers) {
    if (!dragging_ || !isEditing()) {
        Button::mouseMove(point, modifiers);
        return;
    }
    // Without a new origin, pixels already covered would be counted again at the new speed and the
    // value would jump.
    if (modifiers != origin_.modifiers)
        origin_ = {point.y, value, modifiers};

    // At 10 pixels a step, 25 pixels up add 2, or 25 with Shift. The floor of 1 prevents a
    // division by zero when the setting is below 10.
    const int stepPixels = std::max(modifiers.has(Modifiers::shift) ? pixelsPerStep / shiftSpeedUp : pixelsPerStep, 1);
    const int wanted = origin_.value + (origin_.y - point.y) / stepPixels;
    const int target = std::clamp<int>(wanted, minimum, maximum);
    // Counting afresh from the limit lets a reversed drag act at once.
    if (target != wanted)
        origin_ = {point.y, target, modifiers};
    editTo(target);
}

void IntValueButton::mouseUp(MouseButton button, Point point, Modifiers modifiers) {
    dragging_ = false;
    Button::mouseUp(button, point, modifiers);
}

} // namespace lumaris::gui
