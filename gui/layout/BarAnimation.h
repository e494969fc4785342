#pragma once

#include "gui/animation/Animation.h"
#include "gui/layout/ControlBar.h"

#include <functional>

namespace lumaris::gui {

/// One change of a `ControlBar`'s child. It is keyed by the child, so that the next change replaces it. Where both
/// width and opacity move, each takes one half of the time.
class BarAnimation : public Animation {
public:
    static constexpr int durationMs = 300;

protected:
    BarAnimation(Animator& animator, Control& child, BarEffects effects, int fullWidth);

    float firstHalf(float t) const;
    float secondHalf(float t) const;
    /// Each takes a share, 0..1, of the child's full value, and does nothing unless it is among the effects.
    void setWidthShare(float share);
    void setOpacityShare(float share);

private:
    BarEffects effects_;
    int fullWidth_;
    int fullOpacity_;
};

/// Widens a child from nothing, then fades it in, and keeps it in view meanwhile.
class GrowAnimation final : public BarAnimation {
public:
    GrowAnimation(Animator& animator, Control& child, BarEffects effects, int fullWidth, ScrollArea* scrollArea);

private:
    void step(float t) override;

    Weak<ScrollArea> scrollArea_;
};

/// Fades a child out, then narrows it to nothing.
class ShrinkAnimation : public BarAnimation {
public:
    ShrinkAnimation(Animator& animator, Control& child, BarEffects effects);

private:
    void step(float t) final;
};

/// Shrinks a child, deletes it and reports that, also when cut short.
class RemovalAnimation final : public ShrinkAnimation {
public:
    RemovalAnimation(Animator& animator, Control& child, BarEffects effects, std::function<void()> done);

private:
    void release() override;

    std::function<void()> done_;
};

} // namespace lumaris::gui
