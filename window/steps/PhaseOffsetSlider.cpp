/*
 * Draws a marker at the value's place along the control and lets it be dragged round, with the two
 * ends joined. The hit test and the drawing both start from markerLeft() and treat a marker that
 * sticks out at the right as continuing at the left. A press on the marker starts a drag, moves
 * turn pointer distance into value steps, and release ends it.
 */
#include "window/steps/PhaseOffsetSlider.h"

#include "gui/widgets/values/ModifierActions.h"
#include "window/style/Styles.h"

#include <algorithm>

namespace lumaris {
namespace {

constexpr int markerWidth = 6;

} // namespace

PhaseOffsetSlider::PhaseOffsetSlider(gui::UserInterface& ui, const Styles& styles) : ValueControl(ui), styles_(styles) {
    mapper_.accelerated = false;
}

int PhaseOffsetSlider::markerLeft() const {
    return static_cast<int>(static_cast<float>(width()) * getNormalizedValue());
}

// One rectangle cannot cover both parts of a split marker, so it goes to the end with the larger
// part. In a width of 100, a marker at 96 gives a left edge of 94 and one at 98 gives 0.
gui::Rect PhaseOffsetSlider::getLocalRect() const {
    const bool mostlyWrapped = markerLeft() > width() - markerWidth / 2;
    return gui::Rect::fromSize(mostlyWrapped ? 0 : std::min(markerLeft(), width() - markerWidth), 0, markerWidth,
                               height());
}

bool PhaseOffsetSlider::hitMarker(gui::Point point) const {
    const auto isOnMarkerAt = [point](int x) { return point.x >= x && point.x <= x + markerWidth; };
    // With the marker at 98 in a width of 100, the second copy starts at -2 and so takes points up
    // to 4.
    const bool wraps = markerLeft() + markerWidth > width();
    return isOnMarkerAt(markerLeft()) || (wraps && isOnMarkerAt(markerLeft() - width()));
}

void PhaseOffsetSlider::setHighlighted(bool highlighted) {
    if (std::exchange(highlighted_, highlighted) != highlighted)
        invalidate();
}

void PhaseOffsetSlider::controlPropertyChanged(const void* property) {
    ValueControl::controlPropertyChanged(property);
    if (isValueOrRange(property)) {
        mapper_.steps = range();
        invalidate();
    }
}

void PhaseOffsetSlider::drawState(gui::Canvas& canvas, gui::DrawState state) {
    const bool lit = highlighted_ || state != gui::DrawState::normal;
    const gui::Bitmap& marker = styles_.image(lit ? SharedImage::phaseOffsetActive : SharedImage::phaseOffset);
    canvas.drawBitmap(marker, {markerLeft(), 0});
    if (markerLeft() + marker.width() > width())
        canvas.drawBitmap(marker, {markerLeft() - width(), 0});
}

void PhaseOffsetSlider::mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) {
    ValueControl::mouseDown(button, point, modifiers);
    if (!hitMarker(point))
        return;
    if (gui::actionsOf(modifiers).reset) {
        editTo(defaultValue);
    } else {
        dragging_ = true;
        lastX_ = point.x;
        mapper_.restart();
    }
}

void PhaseOffsetSlider::mouseMove(gui::Point point, gui::Modifiers modifiers) {
    setHighlighted(dragging_ || hitMarker(point));
    if (dragging_ && isEditing()) {
        const int steps = mapper_.mapDrag(point.x - std::exchange(lastX_, point.x), modifiers);
        // The remainder of a negative step count is negative or zero in C++, so a range is added
        // before the last remainder. With minimum 0, range 100 and value 5, ten steps back give 5
        // - 10 + 100 = 95; from 95, ten steps forward give 5.
        editTo(minimum + (value - minimum + steps % range() + range()) % range());
    }
    ValueControl::mouseMove(point, modifiers);
}

void PhaseOffsetSlider::mouseUp(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) {
    dragging_ = false;
    setHighlighted(hitMarker(point));
    ValueControl::mouseUp(button, point, modifiers);
}

void PhaseOffsetSlider::mouseLeave() {
    setHighlighted(false);
    ValueControl::mouseLeave();
}

} // namespace lumaris
