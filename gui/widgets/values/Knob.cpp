/*
 * Turns mouse input into edits of a value and shows the value as a rotated pointer image.
 * mouseMove records what the mouse is over, mouseDown picks a gesture from that, and later moves
 * or the release carry it out. Values and directions are converted by valueToAngle and
 * setValueFromAngle. The rotated image is cached, and repaintPointerIfStale asks for a repaint
 * only when hover, gesture or properties would make it look different.
 */
#include "gui/widgets/values/Knob.h"

#include "gui/widgets/values/ModifierActions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumaris::gui {
namespace {

constexpr int degreesPerTurn = 360;
constexpr double radiansPerTurn = 2 * std::numbers::pi;
constexpr float smallestVisibleTurn = 0.001f;
constexpr int rimPixels = 2;

float turns(float degrees) {
    return degrees / degreesPerTurn;
}

float turns(int degrees) {
    return turns(static_cast<float>(degrees));
}

float wrapped(float direction) {
    const float fraction = direction - std::floor(direction);
    // A tiny negative direction can round up to exactly 1, which is the same direction as 0.
    return fraction < 1 ? fraction : 0;
}

/// The shorter way round, 0..0.5.
float turnBetween(float a, float b) {
    // For 0.95 and 0.05 this is 0.9, and the other way round is the shorter at 0.1.
    const float clockwise = wrapped(a - b);
    return std::min(clockwise, 1 - clockwise);
}

} // namespace

void Knob::Style::loadImages(std::string_view backgroundName, std::string_view pointerName,
                             std::string_view hoverBackgroundName, std::string_view hoverPointerName,
                             std::string_view activePointerName, std::string_view draggedPointerName) {
    if (!backgroundName.empty())
        background.loadResource(backgroundName);
    if (!hoverBackgroundName.empty())
        hoverBackground.loadResource(hoverBackgroundName);
    pointer.loadResource(pointerName);
    hoverPointer.loadResource(hoverPointerName);
    activePointer.loadResource(activePointerName);
    draggedPointer.loadResource(draggedPointerName);
    // Needs the background loaded: one 60 pixels wide gives 28.
    if (radius == 0)
        radius = background.width() / 2 - rimPixels;
}

Knob::Knob(UserInterface& ui, const Style& style) : RolloverValueControl(ui), style_(style) {
    setSize(style.pointer.width(), style.pointer.height());
}

float Knob::valueToAngle(int position) const {
    const float share = static_cast<float>(position - minimum) / static_cast<float>(range());
    // By default, in a range of 0 to 100, the value 0 lies at 0.583, 50 at 0 and 100 at 0.417.
    return wrapped(turns(startAngle.get()) + turns(angleRange.get()) * (share - 0.5f));
}

float Knob::angleAt(Point point) const {
    const Point offset = point - localRect().centre();
    if (offset == Point{})
        return 0;
    // Passing x first and negating y makes up 0 and clockwise positive; a point straight to the
    // right gives 0.25.
    return wrapped(static_cast<float>(std::atan2(offset.x, -offset.y) / radiansPerTurn));
}

void Knob::setValueFromAngle(float direction) {
    // Signed distance from the middle of the range, -0.5 to 0.5, which puts the wrap-around
    // opposite the middle, inside the gap. By default 0.25 gives a share of 0.8, or 80 of 100,
    // while 0.45 lies in the gap and gives 104, past the end.
    const float fromMiddle = wrapped(direction - turns(startAngle.get()) + 0.5f) - 0.5f;
    const float share = fromMiddle / turns(angleRange.get()) + 0.5f;
    const int target = minimum + static_cast<int>(share * static_cast<float>(range()) + 0.5f);
    // Turning across the gap would flip the value from one end to the other; with `noJump` it
    // stays put. In a range of 100, going from 10 to 80 counts as a jump.
    const bool jumps = 2 * std::abs(target - value) > range();
    editTo(noJump && jumps ? value.get() : target);
}

bool Knob::isInSector(Point point, float direction, float halfWidthDegrees) const {
    const Point offset = point - localRect().centre();
    const int distanceSquared = offset.x * offset.x + offset.y * offset.y;
    return distanceSquared >= style_.innerRadius * style_.innerRadius &&
           distanceSquared <= style_.radius * style_.radius &&
           turnBetween(angleAt(point), direction) <= turns(halfWidthDegrees);
}

int Knob::alphaAt(Point point) const {
    // A background decides by its own pixels where the mouse hits; without one, it is the ring
    // along the range. The default 150 degrees plus a margin of 30 take in the full ring.
    if (style_.background.hasPixels())
        return style_.background.getPixel(point).a;
    const float halfWidthDegrees = static_cast<float>(angleRange.get()) / 2 + style_.hitMargin;
    return isInSector(point, turns(startAngle.get()), halfWidthDegrees) ? fullAlpha : 0;
}

void Knob::controlPropertyChanged(const void* property) {
    RolloverValueControl::controlPropertyChanged(property);
    // Limited first, because the repaint check below already uses both angles.
    angleRange = std::clamp<int>(angleRange, 1, degreesPerTurn);
    startAngle = std::clamp<int>(startAngle, 1 - degreesPerTurn, degreesPerTurn - 1);
    mapper_.steps = range();
    mapper_.accelerated = accelerated;
    mapper_.fineFactor = fineFactor;
    repaintPointerIfStale();
}

void Knob::setHover(Hover hover) {
    hover_ = hover;
    rollover().setHovered(hover != Hover::none);
    repaintPointerIfStale();
}

void Knob::setGesture(Gesture gesture) {
    gesture_ = gesture;
    repaintPointerIfStale();
}

void Knob::mouseEnter() {
    setHover(Hover::knob);
    RolloverValueControl::mouseEnter();
}

void Knob::mouseLeave() {
    setHover(Hover::none);
    RolloverValueControl::mouseLeave();
}

void Knob::mouseDown(MouseButton button, Point point, Modifiers modifiers) {
    // The base class's handling may delete the knob.
    const Weak self(this);
    RolloverValueControl::mouseDown(button, point, modifiers);
    if (!self || !prepareDrag(modifiers))
        return;
    if (hover_ == Hover::pointer) {
        // Keeps the pointer from jumping to the mouse: grabbed at 0.28 while pointing to 0.30, it
        // stays 0.02 ahead throughout the turn.
        grabOffset_ = valueToAngle(value) - angleAt(point);
        setGesture(Gesture::turn);
    } else if (style_.background.hasPixels()) {
        lastY_ = point.y;
        mapper_.restart(point);
        setGesture(Gesture::drag);
    } else {
        setGesture(Gesture::click);
    }
}

void Knob::mouseMove(Point point, Modifiers modifiers) {
    if (!isDragging()) {
        // Hover is left alone during a drag, so the dragged pointer image stays even when the
        // mouse strays off it.
        setHover(isInSector(point, valueToAngle(value), style_.hitMargin) ? Hover::pointer : Hover::knob);
        return;
    }
    linkedEditing = actionsOf(modifiers).linked;
    if (gesture_ == Gesture::turn) {
        setValueFromAngle(angleAt(point) + grabOffset_);
    } else {
        // Screen coordinates grow downwards, so moving from 50 to 45 counts as 5 up.
        const int pixelsUp = std::exchange(lastY_, point.y) - point.y;
        edit(EditKind::change, mapper_.mapDragFrom(*this, point, pixelsUp, modifiers));
    }
}

void Knob::mouseUp(MouseButton button, Point point, Modifiers modifiers) {
    const Weak self(this);
    // A click takes effect on release, and only if the mouse is still on the knob, so it can be
    // called off by moving away.
    if (isEditing() && gesture_ == Gesture::click && alphaAt(point) > 0)
        setValueFromAngle(angleAt(point));
    if (!self)
        return;
    linkedEditing = false;
    setGesture(Gesture::none);
    RolloverValueControl::mouseUp(button, point, modifiers);
}

bool Knob::wheelStep(Point /*point*/, Modifiers modifiers, float step, bool vertical) {
    // A sideways step, or one during a drag, is ignored but still reported as handled.
    if (vertical && !isDragging())
        edit(EditKind::change, mapper_.mapWheel(step, modifiers));
    return true;
}

const Bitmap& Knob::pointerImage() const {
    if (hover_ == Hover::pointer)
        return isDragging() ? style_.draggedPointer : style_.activePointer;
    return hover_ == Hover::knob || highlighted ? style_.hoverPointer : style_.pointer;
}

bool Knob::isPointerStale() const {
    // Compared with the angle last drawn, not the previous value, so steps too small to see add up
    // until they show. `rotatedFrom_` starts out null, which makes the first draw render the
    // image.
    return rotatedFrom_ != &pointerImage() || turnBetween(rotatedTo_, valueToAngle(value)) >= smallestVisibleTurn;
}

void Knob::repaintPointerIfStale() {
    if (isPointerStale())
        invalidate();
}

void Knob::drawPointer(Canvas& canvas) {
    if (isPointerStale()) {
        rotatedFrom_ = &pointerImage();
        rotatedTo_ = valueToAngle(value);
        rotatedPointer_.setSize(style_.pointer.width(), style_.pointer.height());
        // Each rotation starts from the upright image, so losses do not build up.
        rotatedPointer_.rotate(*rotatedFrom_, rotatedTo_ * radiansPerTurn);
    }
    canvas.drawBitmap(rotatedPointer_, Point{});
}

void Knob::draw(Canvas& canvas) {
    const auto [background, alpha] = rollover().blend(style_.background, style_.hoverBackground);
    canvas.drawBitmap(background, Point{}, alpha);
    drawPointer(canvas);
}

void Knob::drawState(Canvas& canvas, DrawState state) {
    canvas.drawBitmap(state == DrawState::currentTarget ? style_.hoverBackground : style_.background, Point{});
    drawPointer(canvas);
}

} // namespace lumaris::gui
