/*
 * Turns presses, hovering and drags into a target speed, and moves the area's `scrollOffset` while
 * the actual speed eases towards it. These inputs meet in `setSpeed`, which joins the animator
 * when motion begins; `animate` leaves it again once the button has come to rest. During a press
 * `scrubbing_` gives the pointer's position priority over hovering.
 */
#include "gui/layout/ScrollButton.h"

#include "gui/animation/Animator.h"
#include "gui/layout/ScrollArea.h"

#include <cmath>
#include <limits>

namespace lumaris::gui {

namespace {
constexpr float pressSpeed = 125;
constexpr float speedPerScrubbedPixel = 5;
constexpr float dragEnteredSpeed = 50;
constexpr float dragRestedSpeed = 150;
constexpr float standstillSpeed = 5;
constexpr float easingPerTick = 0.5f;
constexpr float secondsPerMs = 0.001f;
} // namespace

ScrollButton::ScrollButton(ScrollArea& area, Direction direction, const Style& style)
    : Button(area.ui(), style), area_(&area), direction_(direction) {}

void ScrollButton::setSpeed(float speed) {
    if (speed == targetSpeed_ || !animator)
        return;
    targetSpeed_ = speed;
    // A button already moving keeps its speed and eases to the new target. From rest the timer
    // must restart, or the idle time would count as travel.
    if (!std::exchange(animating_, true)) {
        speed_ = 0;
        remainderPixels_ = 0;
        sinceLastMove_.restart();
        animator.get()->add(*this, *this);
    }
}

void ScrollButton::animate() {
    // The difference halves on each tick. Slowing from 50 to a stop gives 25, 12.5, 6.25 and
    // 3.125, and the last is below `standstillSpeed`.
    speed_ += (targetSpeed_ - speed_) * easingPerTick;
    if (std::abs(targetSpeed_) <= std::numeric_limits<float>::epsilon() && std::abs(speed_) <= standstillSpeed) {
        animating_ = false;
        animator.get()->remove(*this);
        return;
    }

    const float pixels = static_cast<float>(sinceLastMove_.elapsedMs()) * speed_ * secondsPerMs + remainderPixels_;
    sinceLastMove_.restart();
    // The fraction is carried over, or slow scrolling would never move: two ticks of 0.5 pixels
    // each give 0, then 1.
    const int wholePixels = static_cast<int>(pixels);
    remainderPixels_ = pixels - static_cast<float>(wholePixels);
    if (area_)
        area_->scrollOffset = area_->scrollOffset + wholePixels;
}

// Moving 25 pixels left while holding a right button gives 125 - 25 * 5 = 0; further left the
// scrolling reverses.
void ScrollButton::scrubTo(int x) {
    setSpeed(sign() * pressSpeed + static_cast<float>(x - pressX_) * speedPerScrubbedPixel);
}

void ScrollButton::followHover() {
    // `hoverSpeed` carries its own sign, unlike the speeds for presses and drags.
    if (!scrubbing_)
        setSpeed(isHovered() ? hoverSpeed : 0);
}

void ScrollButton::mouseDown(MouseButton button, Point point, Modifiers modifiers) {
    scrubbing_ = true;
    pressX_ = point.x;
    scrubTo(point.x);
    Button::mouseDown(button, point, modifiers);
}

void ScrollButton::mouseMove(Point point, Modifiers modifiers) {
    if (scrubbing_)
        scrubTo(point.x);
    // A held scroll button keeps its pressed look until the release, wherever the pointer goes.
    RolloverValueControl::mouseMove(point, modifiers);
}

void ScrollButton::mouseUp(MouseButton button, Point point, Modifiers modifiers) {
    // Must be cleared first, since `followHover` does nothing during a press.
    scrubbing_ = false;
    followHover();
    Button::mouseUp(button, point, modifiers);
}

void ScrollButton::mouseEnter() {
    followHover();
    Button::mouseEnter();
}

void ScrollButton::mouseLeave() {
    followHover();
    Button::mouseLeave();
}

void ScrollButton::dragTargetEvent(DragNotice notice, Point) {
    if (notice == DragNotice::entered)
        setSpeed(sign() * dragEnteredSpeed);
    else if (notice == DragNotice::rested)
        setSpeed(sign() * dragRestedSpeed);
    else if (notice == DragNotice::left || notice == DragNotice::ended)
        setSpeed(0);
}

int ScrollButton::alphaAt(Point point) const {
    if (backgroundMode != BackgroundMode::centred)
        return fullAlpha;
    const Rect image = style().normal.bounds();
    const bool onImage = image.translated(localRect().centre() - image.centre()).contains(point);
    // In a left button 40 wide, any x below 20 counts as a hit, while the inner half does so only
    // on the image.
    const bool onOuterHalf = (point.x < width() / 2) == (direction_ == Direction::left);
    return onImage || onOuterHalf ? fullAlpha : 0;
}

void ScrollButton::setEdgeImage(const Bitmap& background, Rect part) {
    edgeImage_.setSize(part.width(), part.height());
    edgeImage_.clear();
    for (int x = 0; x < part.width(); ++x) {
        // Alpha runs evenly from 0 to `fullAlpha` across the strip, mirrored for a left button.
        // The `max` avoids dividing by zero when the strip is one pixel wide.
        const int rising = x * fullAlpha / std::max(part.width() - 1, 1);
        const int alpha = direction_ == Direction::right ? rising : fullAlpha - rising;
        for (int y = 0; y < part.height(); ++y)
            edgeImage_.blendPixel({x, y}, background.getPixel(part.topLeft() + Point{x, y}).withAlpha(alpha));
    }
    invalidate();
}

void ScrollButton::draw(Canvas& canvas) {
    canvas.drawBitmap(edgeImage_, Point{});
    Button::draw(canvas);
}

} // namespace lumaris::gui
