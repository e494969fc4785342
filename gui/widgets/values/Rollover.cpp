/*
 * Runs a hover level between 0 and 255, animated if the control has an animator and set at once
 * otherwise, and derives images and alphas from it.
 */
#include "gui/widgets/values/Rollover.h"

#include "gui/animation/AnimatedControl.h"
#include "gui/animation/Animator.h"
#include "gui/animation/ValueAnimation.h"

namespace lumaris::gui {
namespace {

constexpr int riseMs = 100;
constexpr int fallMs = 300;

} // namespace

void Rollover::setHovered(bool hovered) {
    // Repeated calls with the same state leave a running fade alone, but after a freeze they start
    // it again.
    if (hovered == hovered_ && !frozen_)
        return;
    hovered_ = hovered;
    frozen_ = false;

    const int target = hovered ? fullAlpha : 0;
    if (Animator* animator = control_.animator) {
        animator->start<ValueAnimation<int>>(control_, level_, level_, target).duration = hovered ? riseMs : fallMs;
    } else {
        level_ = target;
        control_.invalidate();
    }
}

void Rollover::freeze() {
    if (Animator* animator = control_.animator) {
        animator->cancel(&level_);
        frozen_ = true;
    }
}

Rollover::Look Rollover::blend(const Bitmap& normal, const Bitmap& hover) {
    if (level_ == 0)
        return {normal};
    if (level_ == fullAlpha || !normal.hasPixels())
        return {hover, level_};
    mixed_.mix(normal, hover, level_);
    return {mixed_};
}

int Rollover::raise(int restingAlpha) const {
    // With `restingAlpha` 55, level 51 gives 55 + 51 * 200 / 255 = 95.
    return restingAlpha + level_ * (fullAlpha - restingAlpha) / fullAlpha;
}

} // namespace lumaris::gui
