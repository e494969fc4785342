#pragma once

#include "gui/animation/Animation.h"

namespace lumaris::gui {

/// Moves a control's `opacity`, by whose address it is keyed, from one value to another.
class FadeAnimation final : public Animation {
public:
    FadeAnimation(Animator& animator, Control& faded, int startOpacity, int endOpacity)
        : Animation(animator, faded, &faded.opacity), start_(startOpacity), end_(endOpacity) {}

private:
    void step(float t) override { control().opacity = interpolate(start_, end_, t); }

    int start_;
    int end_;
};

} // namespace lumaris::gui
