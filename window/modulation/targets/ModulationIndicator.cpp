/*
 * Shows whether a control's targets are modulated and lets a click filter the slots to them. The
 * state comes from the manager's list of modulated targets and the current filter; visibility and
 * opacity then follow from that state and from the control. As a listener on the control, the
 * indicator is placed again when the control changes and destroys itself when the control is
 * deleted.
 */
#include "window/modulation/targets/ModulationIndicator.h"

#include "window/modulation/slots/AbstractSlotController.h"
#include "window/modulation/targets/ModulationIndicatorManager.h"

namespace lumaris {

namespace {
constexpr char indicatorHint[] =
    "The modulation indicator lets you know that a knob, a component button or an envelope generator is being "
    "modulated. Click the button to highlight the sources and slots responsible for this modulation.";
constexpr int indicatorHitThreshold = 32;
} // namespace

ModulationIndicator::ModulationIndicator(ModulationIndicatorManager& manager, gui::Control& targetControl,
                                         IndexRange targets)
    : Button(targetControl.ui(), manager.style), horizontalAlignment(this, manager.horizontalAlignment),
      verticalAlignment(this, manager.verticalAlignment), offset(this, manager.offset), manager_(manager),
      targetControl_(targetControl) {
    hint = indicatorHint;
    hitThreshold = indicatorHitThreshold;
    iconFillMode = true;
    targetControl.addListener(*this);
    setTargets(targets);
}

void ModulationIndicator::setTargets(IndexRange targets) {
    targets_ = targets;
    updateState();
}

void ModulationIndicator::updateState() {
    State newState = State::unmodulated;
    // Selected takes an exact match with the filter; a filter that merely overlaps these targets
    // leaves the state at modulated.
    if (manager_.isModulated(targets_))
        newState = manager_.slotController().targetFilter() == targets_ ? State::selected : State::modulated;
    if (std::exchange(state_, newState) != newState)
        invalidate();
    // Runs even if the state is the same, because the control may have been shown, hidden or
    // faded.
    updateVisibility();
}

void ModulationIndicator::updateVisibility() {
    visible = state_ != State::unmodulated && targetControl_.visible && targetControl_.parent();
    // A selected indicator stays fully opaque even beside a faded control.
    opacity = state_ == State::selected ? gui::fullAlpha : targetControl_.opacity.get();
}

void ModulationIndicator::place() {
    // Has to come before the position is set, which is relative to the parent.
    if (gui::Control* home = targetControl_.parent())
        moveTo(*home);
    updateVisibility();
    // The corner is the spare space by alignment: a 12 pixel indicator on a 60 pixel control
    // starts at 48 when aligned right.
    const gui::Point corner{gui::alignedOffset(horizontalAlignment.get(), targetControl_.width() - width()),
                            gui::alignedOffset(verticalAlignment.get(), targetControl_.height() - height())};
    setPosition(targetControl_.position() + corner + offset);
}

void ModulationIndicator::propertyChanged(const void* property) {
    Button::propertyChanged(property);
    if (property == &horizontalAlignment || property == &verticalAlignment || property == &offset)
        place();
}

void ModulationIndicator::childChanged(gui::Control* control, gui::ChildChange) {
    if (control == &targetControl_)
        place();
}

void ModulationIndicator::componentDeleted(gui::Component& component) {
    if (&component == &targetControl_)
        destroy();
}

void ModulationIndicator::click() {
    Button::click();
    // An empty range removes the filter, so a second click undoes the first.
    manager_.slotController().setTargetFilter(state_ == State::selected ? IndexRange{} : targets_);
}

void ModulationIndicator::drawState(gui::Canvas& canvas, gui::DrawState drawingState) {
    drawBackground(canvas, drawingState);
    if (state_ == State::selected)
        drawIcon(canvas);
}

} // namespace lumaris
