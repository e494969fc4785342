/*
 * Turns elapsed time into steps, and ends the animation once, whether time runs out or finish is
 * called early.
 */
#include "gui/animation/Animation.h"

#include "gui/animation/Animator.h"

namespace lumaris::gui {

Animation::Animation(Animator& animator, Control& control, const void* key)
    : animator_(&animator), control_(&control), key_(key) {}

void Animation::animate() {
    const float t = duration > 0 ? static_cast<float>(clock_.elapsedMs()) / static_cast<float>(duration) : 1;
    if (t >= 1)
        finish();
    else if (!finishing_)
        step(t);
}

void Animation::finish() {
    // Keeps the animation alive until this function returns, even if a handler or remove drops it
    // from the animator.
    const auto keepAlive = animator_ ? animator_->entryOf(*this) : nullptr;
    if (!keepAlive || std::exchange(finishing_, true))
        return;
    step(1);
    if (controlLives())
        finishedEvent.fire();
    if (animator_)
        animator_->remove(*this);
}

} // namespace lumaris::gui
