/*
 * Shows the value as a bar drawn into two copies of the background, one at rest and one hovered,
 * so that the rollover can blend them as whole images. A change of value or range renders both
 * again. Drags and wheel steps pass through one mapper, whose result goes to `edit`.
 */
#include "gui/widgets/buttons/LevelButton.h"

#include "gui/widgets/values/ModifierActions.h"

namespace lumaris::gui {

LevelButton::LevelButton(UserInterface& ui, const Style& style) : Button(ui, style) {
    holdMode = true;
    renderLevel();
}

void LevelButton::controlPropertyChanged(const void* property) {
    Button::controlPropertyChanged(property);
    if (isValueOrRange(property)) {
        mapper_.steps = range();
        renderLevel();
    }
}

void LevelButton::renderLevel() {
    // Copying the background first wipes the old bar, so a shrinking value leaves no remains.
    normalLevel_.copyFrom(style().normal);
    drawBar(normalLevel_.getCanvas(), style().offIcon);
    hoverLevel_.copyFrom(style().hover);
    drawBar(hoverLevel_.getCanvas(), style().onIcon);
    invalidate();
}

void LevelButton::drawBar(Canvas& canvas, const Bitmap& bar) const {
    // The length is cut to whole pixels: a width of 80 at 0.33 gives 26. A bar 6 high in a button
    // 20 high starts at 7.
    const auto length = static_cast<int>(static_cast<float>(width()) * getNormalizedValue());
    canvas.drawStretched(bar, bar.bounds(), Rect::fromSize(0, (height() - bar.height()) / 2, length, bar.height()));
}

void LevelButton::drawState(Canvas& canvas, DrawState /*state*/) {
    if (looksPressed()) {
        // The pressed look has no prepared copy, so its bar is drawn straight onto the canvas.
        drawImage(canvas, style().pressed);
        drawBar(canvas, style().onIcon);
    } else {
        const auto [image, alpha] = rollover().blend(normalLevel_, hoverLevel_);
        drawImage(canvas, image, alpha);
    }
    drawCaption(canvas);
}

void LevelButton::mouseDown(MouseButton button, Point point, Modifiers modifiers) {
    const Weak self(this);
    Button::mouseDown(button, point, modifiers);
    // The base call may have deleted the button, and `prepareDrag` can refuse the drag.
    if (!self || !prepareDrag(modifiers))
        return;
    dragging_ = true;
    mapper_.restart(point);
    lastX_ = point.x;
}

void LevelButton::mouseMove(Point point, Modifiers modifiers) {
    Button::mouseMove(point, modifiers);
    if (!dragging_ || !isEditing())
        return;
    linkedEditing = actionsOf(modifiers).linked;
    // Counts from the previous move: going from 100 to 103 gives 3, then back to 101 gives -2.
    const int pixels = point.x - std::exchange(lastX_, point.x);
    edit(EditKind::change, mapper_.mapDragFrom(*this, point, pixels, modifiers));
}

void LevelButton::mouseUp(MouseButton button, Point point, Modifiers modifiers) {
    // Both flags are reset before the base call, since the button may be gone after it.
    dragging_ = false;
    linkedEditing = false;
    Button::mouseUp(button, point, modifiers);
}

bool LevelButton::wheelStep(Point /*point*/, Modifiers modifiers, float step, bool vertical) {
    // The wheel changes nothing during a drag, so the two do not compete for the value.
    if (vertical && !dragging_)
        edit(EditKind::change, mapper_.mapWheel(step, modifiers));
    return true;
}

} // namespace lumaris::gui
