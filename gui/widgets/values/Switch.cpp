/*
 * Shows a value as a handle on a track image and turns presses, drags and wheel steps into edits
 * of it. Input does not place the handle directly: it goes through `edit` or `editTo`, the changed
 * value comes back through `controlPropertyChanged`, and `updateHandle` derives the position from
 * it. `mouseDown` picks a gesture, `mouseMove` follows it if it is a drag, and `mouseUp` carries
 * out a click. Two rollovers fade independently, one for the track and one for the handle.
 */
#include "gui/widgets/values/Switch.h"

#include "gui/widgets/values/ModifierActions.h"

namespace lumaris::gui {
namespace {

constexpr int smallestSliderMaximum = 20;

} // namespace

void Switch::Style::loadImages(std::string_view backgroundName, std::string_view highlightName,
                               std::string_view handleName, std::string_view hoverHandleName) {
    if (backgroundName.empty())
        background.setSize(0, 0);
    else
        background.loadResource(backgroundName);
    if (!highlightName.empty())
        highlight.loadResource(highlightName);
    handle.loadResource(handleName);
    hoverHandle.loadResource(hoverHandleName);
}

Switch::Switch(UserInterface& ui, const Style& style) : RolloverValueControl(ui), style_(style) {
    maximum = 1;
    // The size is read from the images here, so the style has to be loaded before a switch is
    // built from it.
    const Bitmap& track = style.background.hasPixels() ? style.background : style.highlight;
    setSize(track.width(), track.height());
}

bool Switch::isSlider() const {
    return maximum >= smallestSliderMaximum;
}

Rect Switch::handleRect(Point position) const {
    return isVertical() ? Rect::fromSize(position.x, position.y, width(), style_.handle.height())
                        : Rect::fromSize(position.x, position.y, style_.handle.width(), height());
}

Rect Switch::getLocalRect() const {
    return style_.handleOnly ? style_.handle.bounds().movedTo(handlePosition_) : localRect();
}

int Switch::alphaAt(Point point) const {
    return !style_.handleOnly || isOnHandle(point) ? fullAlpha : 0;
}

void Switch::controlPropertyChanged(const void* property) {
    RolloverValueControl::controlPropertyChanged(property);
    if (isValueOrRange(property))
        updateHandle();
    if (autoSize && (isRange(property) || property == &autoSize))
        autoSizeToImages();
    mapper_.steps = range();
}

void Switch::layout() {
    mapper_.dragLength = travel();
    updateHandle();
}

void Switch::updateHandle() {
    // The range is at least 1, so it can divide. With 90 pixels of travel and a range of 3, the
    // second position lies at 30.
    const int fromMinimum = (value - minimum) * travel() / range();
    const int offset = isMinimumAtBottom() ? travel() - fromMinimum : fromMinimum;
    const Point position = isVertical() ? Point{0, offset} : Point{offset, 0};
    if (std::exchange(handlePosition_, position) != position)
        invalidate();
}

void Switch::moveHandleTo(int offset) {
    if (travel() <= 0)
        return;
    const int halfStep = travel() / (2 * range());
    // Half a step is added to round to the nearest position: with a travel of 90 and a range of 3,
    // offset 44 gives 59 * 3 / 90 = 1 and offset 50 gives 2.
    const int steps = (offset + halfStep) * range() / travel();
    editTo(isMinimumAtBottom() ? maximum - steps : minimum + steps);
}

void Switch::autoSizeToImages() {
    // A handle of 20 and a background of 50 make a step of 30, so a range of 3 needs 20 + 3 * 30 =
    // 110.
    const int length = handleLength() + range() * (along(style_.background.bounds().size()) - handleLength());
    if (isVertical())
        setHeight(length);
    else
        setWidth(length);
}

void Switch::updateLinking(Modifiers modifiers) {
    linkedEditing = actionsOf(modifiers).linked;
}

void Switch::mouseEnter() {
    if (style_.highlight.hasPixels())
        highlight_.setHovered(true);
    RolloverValueControl::mouseEnter();
}

void Switch::mouseLeave() {
    highlight_.setHovered(false);
    rollover().setHovered(false);
    RolloverValueControl::mouseLeave();
}

void Switch::mouseDown(MouseButton button, Point point, Modifiers modifiers) {
    const Weak self(this);
    RolloverValueControl::mouseDown(button, point, modifiers);
    if (!self)
        return;

    gesture_ = isSlider() ? Gesture::none : Gesture::click;
    // The second press of a double click starts no drag, but a switch keeps `click` and still
    // moves on release.
    if (isDoubleClick(modifiers))
        return;
    if (isSlider() && actionsOf(modifiers).reset) {
        editTo(defaultValue);
    } else if (isSlider() || isOnHandle(point)) {
        gesture_ = isOnHandle(point) ? Gesture::handleDrag : Gesture::trackDrag;
        updateLinking(modifiers);
        mapper_.accelerated = gesture_ == Gesture::trackDrag;
        mapper_.restart(point);
        lastPoint_ = point;
        dragPosition_ = value;
    }
}

void Switch::mouseMove(Point point, Modifiers modifiers) {
    if (!isDragging()) {
        rollover().setHovered(isOnHandle(point));
        return;
    }
    updateLinking(modifiers);
    const int pixels = along(point - std::exchange(lastPoint_, point));
    const int steps = mapper_.mapDragFrom(*this, point, isMinimumAtBottom() ? -pixels : pixels, modifiers);
    if (gesture_ == Gesture::trackDrag) {
        edit(EditKind::change, steps);
    } else {
        // The sum is not clamped, so a pointer that has overrun the end must come back before the
        // handle moves: with a maximum of 100, positions 130 and then 110 both give 100.
        dragPosition_ += steps;
        editTo(dragPosition_);
    }
}

void Switch::mouseUp(MouseButton button, Point point, Modifiers modifiers) {
    const Weak self(this);
    linkedEditing = false;
    if (std::exchange(gesture_, Gesture::none) == Gesture::click && localRect().contains(point))
        moveHandleTo(along(point) - handleLength() / 2);
    // The base class ends the gesture, so the click's change has to come before this call.
    if (self)
        RolloverValueControl::mouseUp(button, point, modifiers);
}

bool Switch::wheelStep(Point /*point*/, Modifiers modifiers, float step, bool vertical) {
    if (!isSlider())
        return false;
    if (!isDragging() && vertical == isVertical())
        edit(EditKind::change, mapper_.mapWheel(step, modifiers));
    return true;
}

void Switch::drawBackground(Canvas& canvas) {
    const auto [image, alpha] = highlight_.blend(style_.background, style_.highlight);
    canvas.drawStretched(image, image.bounds(), localRect(), alpha);
}

void Switch::drawHandle(Canvas& canvas, Point position, const Bitmap& normal, const Bitmap& hover) {
    const auto [image, alpha] = rollover().blend(normal, hover);
    canvas.drawStretched(image, image.bounds(), handleRect(position), alpha);
}

void Switch::draw(Canvas& canvas) {
    drawBackground(canvas);
    drawHandle(canvas, handlePosition_, style_.handle, style_.hoverHandle);
}

} // namespace lumaris::gui
