#pragma once

#include "gui/animation/Animation.h"

namespace lumaris::gui {

/// Moves a number or a property that lives as long as a control, and repaints that control at each step. It is keyed by
/// the target's address.
template <typename Value, typename Target = Value>
class ValueAnimation final : public Animation {
public:
    ValueAnimation(Animator& animator, Control& owner, Target& target, Value start, Value end)
        : Animation(animator, owner, &target), target_(target), start_(start), end_(end) {}

private:
    void step(float t) override {
        target_ = interpolate(start_, end_, t);
        if (controlLives())
            control().invalidate();
    }

    Target& target_;
    Value start_;
    Value end_;
};

} // namespace lumaris::gui
