/*
 * Draws one step and turns presses on it into selection or dragging. `mouseDown` stores the press,
 * `mouseMove` marks it once it leaves the click tolerance, and `mouseUp` treats it as a click if
 * it was never marked. Selection changes go to the controller, which sets `selected` in return,
 * while dragging the value is left to `Switch`. The helper for the value range serves both these
 * sliders and the value control of the step interface, so that the two use the same grid.
 */
#include "window/steps/StepSlider.h"

#include "window/generic/ControlFactory.h"
#include "window/generic/GenericPluginInterface.h"
#include "window/steps/StepCurve.h"
#include "window/steps/XLFOController.h"

#include <cmath>

namespace lumaris {
namespace {

using gui::Modifiers;
using gui::colours::transparent;

constexpr int snapIntervals = 24;
// Compared with the straight distance: a move by (2, 0) is still a click, one by (2, 1), about
// 2.24 pixels, is a drag.
constexpr int clickTolerancePixels = 2;
constexpr gui::Colour randomGlideShade = gui::colours::black.withAlpha(15);

} // namespace

void configureStepValueControl(gui::ValueControl& control, const AbstractPluginParameter& value, bool snap) {
    control.endGesture();
    // Put back after `configureControl`, so that sliders and knob keep their own help texts.
    const std::string ownHint = control.hint;
    configureControl(control, value);
    control.hint = ownHint;
    // Follows the general configuration in order to override it. The default becomes 24 / 2 = 12,
    // the middle of the grid.
    if (snap) {
        control.maximum = snapIntervals;
        control.defaultValue = snapIntervals / 2;
    }
    // Comes last, so that the position is worked out for the final range.
    control.setNormalizedValue(value.getNormalizedValue());
}

StepSlider::StepSlider(XLFOController& controller, int index)
    : Switch(controller.ui(), controller.window().styles().stepSlider()), controller_(controller),
      style_(controller.window().styles().stepSlider()), index_(index), number_(ui().createText()) {
    autoSize = false;
    number_->text = std::to_string(index + 1);
    number_->bold = true;
}

bool StepSlider::isRandom() const {
    return controller_.step(index_).random.getTypedValue();
}

int StepSlider::handleHeight() const {
    return style_.handle.height();
}

// A random step's handle rests in the middle whatever value is stored: at height 100 with a handle
// of 20, its top is at 40. `isOnHandle` uses this position too, so hits match what is drawn.
gui::Point StepSlider::shownHandlePosition() const {
    return isRandom() ? gui::Point{0, (height() - handleHeight()) / 2} : handlePosition();
}

void StepSlider::controlPropertyChanged(const void* property) {
    Switch::controlPropertyChanged(property);
    if (property == &selected)
        invalidate();
    else if (property == &value)
        controller_.invalidate(); // The step before glides to this one.
}

void StepSlider::draw(gui::Canvas& canvas) {
    drawBackground(canvas);
    if (isRandom())
        canvas.drawBitmap(style_.randomMarker, localRect().centre() - style_.randomMarker.bounds().centre());
    drawCourse(canvas);
    drawNumberedHandle(canvas);
}

void StepSlider::drawCourse(gui::Canvas& canvas) const {
    // Built anew for each drawing, because a curve keeps the values it was constructed with.
    const StepCurve curve(controller_, index_);
    if (isRandom())
        canvas.drawCurve(curve, localRect(), {}, transparent, transparent, randomGlideShade);
    else
        canvas.drawCurve(curve, localRect(), {}, controller_.curveColour, transparent, transparent);

    const gui::Bitmap& marker = controller_.valueMarker();
    // The marker is centred on the point where the line begins; a random step has no such point
    // and uses half the height.
    const int startY = isRandom() ? height() / 2 : static_cast<int>(std::lround(curve.evaluate(0)));
    canvas.drawBitmap(marker, {0, startY - marker.height() / 2});
}

void StepSlider::drawNumberedHandle(gui::Canvas& canvas) {
    const gui::Point position = shownHandlePosition();
    if (selected)
        drawHandle(canvas, position, style_.selectedHandle, style_.selectedHoverHandle);
    else
        drawHandle(canvas, position, style_.handle, style_.hoverHandle);

    number_->colour = selected ? controller_.selectedNumberColour : controller_.numberColour;
    canvas.drawText(*number_,
                    {(width() - number_->getWidth()) / 2, position.y + (handleHeight() - number_->getHeight()) / 2});
}

void StepSlider::mouseDown(gui::MouseButton button, gui::Point point, Modifiers modifiers) {
    // With Ctrl or Shift the press only changes the selection, and `Switch` is not told of it, so
    // no drag begins.
    press_ = Press{point, modifiers.has(Modifiers::ctrl) || modifiers.has(Modifiers::shift)};
    if (!press_->onlySelects) {
        Switch::mouseDown(button, point, modifiers);
    } else if (button == gui::MouseButton::left) {
        // Ctrl takes precedence over Shift. Shift selects from here to the highest selected step:
        // with indices 1 and 2 selected, a press on 5 selects 2 to 5 and drops 1. With none
        // selected, it selects just this step.
        const int last = controller_.lastSelected();
        if (modifiers.has(Modifiers::ctrl))
            controller_.setSelected(index_, !selected);
        else
            controller_.selectRange(index_, last >= 0 ? last : index_);
    }
}

void StepSlider::mouseMove(gui::Point point, Modifiers modifiers) {
    if (!press_) {
        Switch::mouseMove(point, modifiers);
        return;
    }
    const gui::Point distance = point - press_->point;
    // Once set, the mark stays, so dragging away and back does not count as a click. It is also
    // set on a random step, although that cannot be dragged.
    press_->moved |= std::hypot(distance.x, distance.y) > clickTolerancePixels;
    if (press_->moved && !press_->onlySelects && !isRandom()) {
        Switch::mouseMove(point, modifiers);
        if (selected)
            controller_.selectionDragged();
    }
}

void StepSlider::mouseUp(gui::MouseButton button, gui::Point point, Modifiers modifiers) {
    // Cleared first, so that later moves count as hovering again.
    const std::optional<Press> press = std::exchange(press_, {});
    Switch::mouseUp(button, point, modifiers);
    if (press && !press->onlySelects && !press->moved)
        controller_.selectOnly(index_);
}

} // namespace lumaris
