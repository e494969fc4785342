/*
 * Converts pixels and wheel steps into whole value steps. `restart` opens a drag by storing the
 * press point, starting the clock and dropping old fractions. Movement is then scaled, added to
 * the fraction left over from before and cut to whole steps, with separate fractions for drags and
 * the wheel.
 */
#include "gui/widgets/values/ValueDragMapper.h"

#include "gui/UserInterface.h"
#include "gui/widgets/values/ModifierActions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumaris::gui {
namespace {

constexpr int fewSteps = 20;
constexpr int maxPixelsPerStep = 20;
constexpr int doubleClickWobblePixels = 4;
constexpr std::uint32_t shortestMoveMs = 20;
constexpr float fullSpeedPixelsPerMs = 0.1f;
/// Times the step of a slow notch, 0.002, this is exactly 1 in single precision.
constexpr float positionsPerWheelStep = 499.99997f;

int takeWholeSteps(float amount, float& remainder) {
    const int whole = static_cast<int>(amount);
    // The cut goes toward zero and the remainder keeps its sign: -2.7 gives -2 and leaves -0.7.
    remainder = amount - static_cast<float>(whole);
    return whole;
}

} // namespace

void ValueDragMapper::restart(std::optional<Point> anchor) {
    clock_.restart();
    anchor_ = anchor;
    dragRemainder_ = 0;
    wheelRemainder_ = 0;
}

int ValueDragMapper::mapDrag(int deltaPixels, Modifiers modifiers) {
    auto pixels = static_cast<float>(deltaPixels);
    if (actionsOf(modifiers).fine)
        pixels *= fineFactor;
    else if (accelerated && !hasFewSteps())
        pixels *= speedFactor(pixels);
    // A step never needs more than 20 pixels, so 4 steps take 80 pixels even if `dragLength` is
    // 200.
    const auto length = static_cast<float>(std::max(std::min(dragLength, steps * maxPixelsPerStep), 1));
    return takeWholeSteps(static_cast<float>(steps) * pixels / length + dragRemainder_, dragRemainder_);
}

int ValueDragMapper::mapDragFrom(const Control& control, Point point, int deltaPixels, Modifiers modifiers) {
    if (control.doubleClickEnabled && anchor_) {
        const Point moved = point - *anchor_;
        const bool isNear = std::max(std::abs(moved.x), std::abs(moved.y)) <= doubleClickWobblePixels;
        if (isNear && std::cmp_less_equal(clock_.elapsedMs(), control.ui().doubleClickTime()))
            return 0;
        // Once the pointer has strayed or the time is up, the check stays off for the rest of the
        // drag.
        anchor_.reset();
    }
    return mapDrag(deltaPixels, modifiers);
}

int ValueDragMapper::mapWheel(float step, Modifiers modifiers) {
    if (actionsOf(modifiers).fine)
        step *= fineFactor;
    const float amount = hasFewSteps() ? std::clamp(step * positionsPerWheelStep + wheelRemainder_, -1.0f, 1.0f)
                                       : static_cast<float>(steps) * step + wheelRemainder_;
    return takeWholeSteps(amount, wheelRemainder_);
}

float ValueDragMapper::speedFactor(float deltaPixels) {
    // Shorter gaps count as 20 ms. One pixel after 2 ms is thus 0.05 pixels per ms, half of full
    // speed, and with a `fineFactor` of 0.1 gives 0.1 + 0.9 * 0.5 = 0.55.
    const std::uint32_t elapsedMs = std::max(clock_.elapsedMs(), shortestMoveMs);
    clock_.restart();
    const float pixelsPerMs = std::abs(deltaPixels) / static_cast<float>(elapsedMs);
    const float speed = std::min(pixelsPerMs / fullSpeedPixelsPerMs, 1.0f);
    return fineFactor + (1 - fineFactor) * speed;
}

bool ValueDragMapper::hasFewSteps() const {
    return steps <= fewSteps;
}

} // namespace lumaris::gui
