/*
 * Joins a scroll area and two buttons, which it keeps at the ends and shows as needed. The area's
 * events report changes of content width and offset, and `updateButtons` turns them into
 * visibility. The strip hands its own animator on to all three, as the buttons cannot scroll
 * without one.
 */
#include "gui/layout/ScrollStrip.h"

namespace lumaris::gui {

// `area_` is declared before the buttons and so initialised first, as their constructors need it.
ScrollStrip::ScrollStrip(UserInterface& ui, const Button::Style& leftStyle, const Button::Style& rightStyle)
    : AnimatedControl(ui), area_(add<ScrollArea>(ui)),
      leftButton_(add<ScrollButton>(area_, ScrollButton::Direction::left, leftStyle)),
      rightButton_(add<ScrollButton>(area_, ScrollButton::Direction::right, rightStyle)) {
    leftButton_.backgroundMode = rightButton_.backgroundMode = Button::BackgroundMode::centred;
    for (NotifyEvent* event : {&area_.contentWidthEvent, &area_.scrolledEvent})
        event->add([this] {
            if (autoHide)
                updateButtons();
        });
}

void ScrollStrip::propertyChanged(const void* property) {
    AnimatedControl::propertyChanged(property);
    if (property == &autoHide) {
        area_.marginWhenScrolling = autoHide;
        updateButtons();
    } else if (property == &animator) {
        area_.animator = leftButton_.animator = rightButton_.animator = animator;
    }
}

void ScrollStrip::layout() {
    area_.bounds = localRect();
    leftButton_.setRect(0, 0, leftButton_.width(), height());
    rightButton_.setRect(width() - rightButton_.width(), 0, rightButton_.width(), height());
}

void ScrollStrip::updateButtons() {
    const bool needed = !autoHide || area_.overflows();
    // With a margin, a button stays even at an end already reached; without one it disappears
    // there.
    const bool hasMargin = area_.margin > 0;
    leftButton_.visible = needed && (hasMargin || area_.scrollOffset > 0);
    rightButton_.visible = needed && (hasMargin || area_.scrollOffset < area_.maxOffset());
}

} // namespace lumaris::gui
