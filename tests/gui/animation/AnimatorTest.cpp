/*
 * Tests how animations advance with the clock, replace one another and end. The fixture's fade()
 * logs the finish of each animation under its name, so a missing entry means that it was replaced
 * or ended silently. The expected values rest on linear progress and a fade of 200 ms.
 */
#include "gui/animation/FadeAnimation.h"
#include "gui/animation/ValueAnimation.h"
#include "tests/support/gui/ProbeTest.h"

namespace lumaris::gui {
namespace {

using support::Probe;

class Animations : public support::ProbeTest {
protected:
    Animation& fade(Control& faded, int from, int to, const std::string& name) {
        Animation& animation = animator.start<FadeAnimation>(faded, from, to);
        animation.finishedEvent.add([this, name] { log.add(name + " finished"); });
        return animation;
    }

    Probe& control = probe(root, "control", {0, 0, 10, 10});
};

TEST_F(Animations, FollowTheClockAndFinishOnce) {
    const Weak animation(&fade(control, 1, 255, "fade"));
    // Half of the 200 ms have passed: 1 + 254 / 2 = 128.
    ui.advance(100);
    EXPECT_EQ(control.opacity, 128);

    animator.running = false;
    ui.advance(150);
    EXPECT_EQ(control.opacity, 128);

    animator.running = true;
    // Stopping the animator does not stop the clock. By now 100 + 150 + 10 = 260 ms have gone by,
    // so the fade ends at once; counting just the 110 ms while running would give about 141.
    ui.advance(10);
    EXPECT_EQ(control.opacity, 255);
    EXPECT_FALSE(animation);
    ui.settle();
    EXPECT_EQ(log.take(), "fade finished");
}

TEST_F(Animations, NewerOneOfTheSameValueTakesOver) {
    int level = 0;
    // Animates another value of the same control, so the fades must leave it alone.
    animator.start<ValueAnimation<int>>(control, level, 0, 1000);
    fade(control, 255, 0, "first");
    ui.advance(100);
    // Replaces the first fade halfway, which therefore does not report a finish. The third is
    // started from the second's own finish handler and must not be lost.
    fade(control, 100, 200, "second").finishedEvent.add([&] { fade(control, 200, 50, "third"); });

    ui.advance(200);
    EXPECT_EQ(control.opacity, 200);
    EXPECT_EQ(level, 1000);
    ui.advance(200);
    EXPECT_EQ(control.opacity, 50);
    EXPECT_EQ(log.take(), "second finished, third finished");
}

TEST_F(Animations, EndSilentlyWithTheirControlEvenInTheMiddleOfATick) {
    Probe& victim = probe(root, "victim", {});
    fade(control, 0, 255, "killer").finishedEvent.add([&] {
        // The handler adds an animation to the victim and then deletes both controls, one of them
        // the owner of the animation now finishing. Neither the new fade nor the one of level may
        // report a finish.
        fade(victim, 0, 255, "just started");
        victim.destroy();
        control.destroy();
    });
    auto level = std::make_unique<int>();
    animator.start<ValueAnimation<int>>(victim, *level, 0, 1).finishedEvent.add([&] { log.add("level finished"); });

    ui.advance(200);
    // The target is freed before more time passes, so an animation that outlived its control would
    // write to freed memory.
    level.reset();
    ui.settle();
    EXPECT_EQ(log.take(), "killer finished, victim deleted, control deleted");
}

TEST_F(Animations, AHandlerMayTickAgainOrDeleteTheAnimator) {
    auto doomed = std::make_unique<Animator>(ui);
    doomed->running = true;
    doomed->start<FadeAnimation>(control, 0, 100).finishedEvent.add([&] {
        log.add("finished");
        // The nested tick must not finish the same fade again, and the outer tick must stop once
        // the animator is gone.
        doomed->tick();
        doomed.reset();
    });
    int level = 0;
    doomed->start<ValueAnimation<int>>(control, level, 0, 1000).duration = 1000;

    ui.settle();
    EXPECT_EQ(log.take(), "finished");
    // The fade ends, and the animator with it, 200 ms into this animation's 1000 ms, so the level
    // stays at 200 of 1000.
    EXPECT_EQ(level, 200);
}

} // namespace
} // namespace lumaris::gui
