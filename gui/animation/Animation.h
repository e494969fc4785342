#pragma once

#include "base/NotifyEvent.h"
#include "base/platform/IntervalTimer.h"
#include "gui/controls/Control.h"

namespace lumaris::gui {

class Animator;

/// Anything that an `Animator` calls once a tick.
class AnimatedObject {
public:
    virtual void animate() = 0;

protected:
    ~AnimatedObject() = default;
};

/// A change of one control over a fixed time. It is made by `Animator::start` and belongs to the animator, which drops
/// it without another step, and without running any handler, if the control dies first.
class Animation : public AnimatedObject, public Watched {
public:
    static constexpr int defaultDurationMs = 200;

    virtual ~Animation() = default;

    int duration = defaultDurationMs; ///< In milliseconds.
    /// Fired after the last step; not when the animation is replaced, cancelled or dropped.
    NotifyEvent finishedEvent;

    /// Jumps to the end. The animation is gone afterwards.
    void finish();

protected:
    /// `key` is the address of what the animation drives, so that a newer animation of the same thing replaces it; null
    /// for none.
    Animation(Animator& animator, Control& control, const void* key);

    Control& control() const { return *control_; }
    /// For a step that sets several things, any of whose observers might delete the control.
    bool controlLives() const { return control_ != nullptr; }

    /// Applies the progress `t`, 0..1.
    virtual void step(float t) = 0;
    /// The animation finished, or was replaced or cancelled, while its control lives.
    virtual void release() {}

private:
    friend class Animator;

    void animate() final;

    Weak<Animator> animator_;
    Weak<Control> control_;
    const void* key_;
    IntervalTimer clock_;
    bool finishing_ = false;
};

/// The point `t` (0..1) of the way from `start` to `end`; truncated for integers.
template <typename Value>
constexpr Value interpolate(Value start, Value end, float t) {
    return static_cast<Value>(static_cast<float>(end - start) * t + static_cast<float>(start));
}

} // namespace lumaris::gui
