/*
 * Animates a bar child's width and opacity by setting shares of the full values noted at
 * construction. Each `step` splits its time between the two effects through `firstHalf` and
 * `secondHalf`: growing widens before it fades in, and shrinking runs the other way round. A
 * removal ends in `release`, which destroys the child and then reports it.
 */
#include "gui/layout/BarAnimation.h"

#include "gui/layout/ScrollArea.h"

namespace lumaris::gui {

// Notes the child's present opacity as the full one, so it must run before a caller sets that to
// zero.
BarAnimation::BarAnimation(Animator& animator, Control& child, BarEffects effects, int fullWidth)
    : Animation(animator, child, &child), effects_(effects), fullWidth_(fullWidth), fullOpacity_(child.opacity) {
    duration = durationMs;
}

// With both effects, t = 0.25 gives 0.5, and anything from 0.5 on gives 1, while `secondHalf`
// stays 0 until then.
float BarAnimation::firstHalf(float t) const {
    return effects_.width && effects_.opacity ? std::min(2 * t, 1.0f) : t;
}

float BarAnimation::secondHalf(float t) const {
    return effects_.width && effects_.opacity ? std::max(2 * t - 1, 0.0f) : t;
}

void BarAnimation::setWidthShare(float share) {
    if (effects_.width && controlLives())
        control().setWidth(interpolate(0, fullWidth_, share));
}

void BarAnimation::setOpacityShare(float share) {
    if (effects_.opacity && controlLives())
        control().opacity = interpolate(0, fullOpacity_, share);
}

GrowAnimation::GrowAnimation(Animator& animator, Control& child, BarEffects effects, int fullWidth,
                             ScrollArea* scrollArea)
    : BarAnimation(animator, child, effects, fullWidth), scrollArea_(scrollArea) {}

void GrowAnimation::step(float t) {
    setWidthShare(firstHalf(t));
    setOpacityShare(secondHalf(t));
    if (scrollArea_ && controlLives())
        scrollArea_->scrollToShow(&control(), scrollArea_->innerRect(), true);
}

ShrinkAnimation::ShrinkAnimation(Animator& animator, Control& child, BarEffects effects)
    : BarAnimation(animator, child, effects, child.width()) {}

void ShrinkAnimation::step(float t) {
    setOpacityShare(1 - firstHalf(t));
    setWidthShare(1 - secondHalf(t));
}

RemovalAnimation::RemovalAnimation(Animator& animator, Control& child, BarEffects effects, std::function<void()> done)
    : ShrinkAnimation(animator, child, effects), done_(std::move(done)) {}

void RemovalAnimation::release() {
    control().destroy();
    done_();
}

} // namespace lumaris::gui
