/*
 * Checks how a knob turns dragging, clicking, the wheel and links to other knobs into values, and
 * how its pointer is drawn and hit. The pointer has a colour for each state, so a single pixel
 * tells both the angle and the state. A press in the middle starts a drag that counts pixels
 * upwards, while a press on the pointer or a ring makes the value follow the angle. Most tests
 * compare the log, where every "begin" needs exactly one "end", even if knobs are deleted or
 * unlinked on the way.
 */
#include "gui/widgets/values/Knob.h"

#include "tests/support/gui/WidgetTest.h"

#include <cmath>

namespace lumaris::gui {
namespace {

/// Knobs of 0..200, so that a quick drag moves them by one step a pixel.
class KnobTest : public support::WidgetTest {
protected:
    static constexpr Point size{40, 40};
    static constexpr Point centre{20, 20};

    KnobTest() {
        // Both styles share the mark, which points straight up, and the radii. Only the solid one
        // gets a background below; the ring has none and is hit by its radii instead.
        for (Knob::Style* style : {&solid, &ring}) {
            const Rect mark{18, 2, 23, 10};
            paint(style->pointer, size, mark, colours::black);
            paint(style->hoverPointer, size, mark, red);
            paint(style->activePointer, size, mark, green);
            paint(style->draggedPointer, size, mark, blue);
            style->radius = 19;
            style->innerRadius = 7;
        }
        paint(solid.background, size, {2, 2, 38, 38}, colours::white);
        paint(solid.hoverBackground, size, {2, 2, 38, 38}, colours::white);
    }

    Knob& knob(const std::string& name, int value, const Knob::Style& style) {
        auto& added = root.add<Knob>(ui, style);
        added.setPosition(50 * root.childCount(), 100);
        // The maximum comes first because a value is held within the range.
        added.maximum = 200;
        added.value = value;
        return logged(added, name);
    }

    Knob& knob(const std::string& name, int value) { return knob(name, value, solid); }
    // Relative to the pointer's last place; y grows downwards, so a negative count moves down.
    void moveUp(int pixels, Modifiers keys = {}) { ui.moveTo(ui.pointer() - Point{0, pixels}, keys); }

    Knob::Style solid;
    Knob::Style ring;
};

TEST_F(KnobTest, DragStopsAtTheEndAndComesBackAtOnce) {
    Knob& a = knob("a", 190);
    ui.press(a);
    moveUp(50);
    moveUp(50);
    // The 90 pixels beyond the end are forgotten: 10 pixels back give 190 straight away.
    moveUp(-10);
    ui.release();
    EXPECT_EQ(log.take(), "a begin, a=200, a=190, a end");
}

TEST_F(KnobTest, KeysAndSpeedScaleADrag) {
    const struct {
        const char* what;
        Modifiers keys;
        int durationMs;
        // Expected after 50 pixels up from 100. A plain drag adds 50, a slow one 27 and shift a
        // tenth, 5. Ctrl sets the default and ignores the movement, but together with shift it
        // does nothing special.
        int value;
    } cases[] = {
        {"plain", {}, 0, 150},
        {"slow", {}, 1000, 127},
        {"fine", Modifiers::shift, 0, 105},
        {"reset", Modifiers::ctrl, 0, 30},
        {"no action", Modifiers::ctrl | Modifiers::shift, 0, 150},
    };
    for (const auto& c : cases) {
        Knob& a = knob("a", 100);
        a.defaultValue = 30;
        ui.press(a, c.keys);
        ui.advance(c.durationMs);
        moveUp(50, c.keys);
        ui.release(c.keys);
        EXPECT_EQ(a.value, c.value) << c.what;
    }
}

TEST_F(KnobTest, WobbleOfADoubleClickEditsNothing) {
    Knob& a = knob("a", 100);
    ui.press(a);
    moveUp(4);
    EXPECT_EQ(a.value, 100);
    ui.advance(ui.doubleClickTime() + 1);
    // Time that passes makes a drag slower, so acceleration goes off to keep one step a pixel.
    a.accelerated = false;
    moveUp(-3);
    // The 4 pixels moved within the double-click time are dropped, not made up for later: 100 - 3,
    // counted from where the pointer was.
    EXPECT_EQ(a.value, 97);
}

TEST_F(KnobTest, WheelEditsWithoutAGestureAndOnlyVertically) {
    Knob& a = knob("a", 0);
    a.maximum = 2;
    ui.wheel(a, 1);
    ui.wheel(a, 1, {}, false);
    ui.wheel(a, 2);
    EXPECT_EQ(log.take(), "a=1, a=2");
}

TEST_F(KnobTest, OutsideChangesAreUndoneOnlyDuringAGesture) {
    Knob& a = knob("a", 100);
    ui.press(a, {}, MouseButton::right);
    a.value = 7;
    // Any button holds the gesture, and while it lasts the knob restores its own value.
    EXPECT_EQ(a.value, 100);
    ui.moveTo({290, a.getCenterInRoot().y});
    ui.release({}, MouseButton::right);
    a.value = 7;
    // An end without a begin is ignored, so the log has just one "a end".
    a.edit(EditKind::end);
    EXPECT_EQ(a.value, 7);
    EXPECT_EQ(log.take(), "a begin, a end");
}

TEST_F(KnobTest, RangeIsNeverEmptyAndHoldsTheValue) {
    Knob& a = knob("a", 100);
    a.minimum = 20;
    a.maximum = 10;
    // The maximum set last wins and pushes the minimum to one below it; the value follows down to
    // 10.
    EXPECT_EQ(a.minimum, 9);
    EXPECT_EQ(a.value, 10);

    a.maximum = 19;
    // The range is now 9 to 19. 0.14 gives 10.4 and rounds to 10, 0.16 gives 10.6 and rounds to
    // 11. Shares outside 0 to 1 stop at the ends, and a NaN gives the minimum.
    const std::pair<float, int> cases[] = {{0.14f, 10}, {0.16f, 11}, {-3, 9}, {1e30f, 19}, {std::nanf(""), 9}};
    for (const auto& [normalized, value] : cases)
        EXPECT_EQ(a.valueFromNormalized(normalized), value) << normalized;
}

TEST_F(KnobTest, LinkedKnobsFollowWhileAltIsHeld) {
    Knob& a = knob("a", 200);
    Knob& b = knob("b", 100);
    ValueControl::link(a, b);

    ui.press(a, Modifiers::alt);
    moveUp(30, Modifiers::alt);
    // a is already at its maximum and logs no change, yet b still follows the 30 pixels.
    EXPECT_EQ(log.take(), "a begin, b begin, b=130");
    moveUp(-10);
    ui.release();
    // Letting go of alt in the middle of the drag ends b's gesture alone.
    EXPECT_EQ(log.take(), "b end, a=190, a end");

    a.setGroupInverted(true);
    ui.dragBy(a, {0, 20}, Modifiers::alt);
    ui.wheel(a, 3);
    // Inverted, a's 20 down are 20 up for b, from 130 to 150. The wheel without alt leaves b
    // alone.
    EXPECT_EQ(b.value, 150);
}

TEST_F(KnobTest, LinkedKnobsWithMappingsMoveByEqualShares) {
    Knob& a = knob("a", 0);
    Knob& b = knob("b", 50);
    // The two mappings must be inverses of each other.
    b.toValueMapping = [](float share) { return share * share; };
    b.toNormalizedMapping = [](float share) { return std::sqrt(share); };
    ValueControl::link(a, b);
    ui.dragBy(a, {0, -50}, Modifiers::alt);
    // b starts at 50 of 200, whose root is a share of 0.5. a moves by 50 of 200, so b gains 0.25;
    // the tolerance covers rounding to a whole value.
    EXPECT_NEAR(b.getNormalizedValue(), 0.75, 0.005);
}

TEST_F(KnobTest, EveryBegunGestureEndsWhateverHappensToTheGroup) {
    Knob& a = knob("a", 100);
    Knob& b = knob("b", 100);
    Knob& c = knob("c", 100);
    Knob& d = knob("d", 100);
    for (Knob* other : {&b, &c, &d})
        ValueControl::link(*other, a);
    ui.press(a, Modifiers::alt);
    moveUp(10, Modifiers::alt);
    log.take();

    b.destroy();
    c.unlink();
    moveUp(10, Modifiers::alt);
    // A knob that leaves the group, by deletion or unlinking, gets its end at once, and the rest
    // go on.
    EXPECT_EQ(log.take(), "b end, c end, a=120, d=120");
    a.destroy();
    moveUp(10, Modifiers::alt);
    ui.release();
    EXPECT_EQ(log.take(), "d end, a end");
}

TEST_F(KnobTest, AGestureThatWasEndedEarlyEditsNoMore) {
    Knob& a = knob("a", 100);
    ui.press(a);
    a.endGesture();
    moveUp(50);
    ui.release();
    EXPECT_EQ(log.take(), "a begin, a end");
}

TEST_F(KnobTest, AHandlerMayDeleteTheKnob) {
    for (auto event : {&Knob::editBeginEvent, &Knob::valueChangedEvent, &Knob::editEndEvent}) {
        Knob& a = knob("a", 100);
        (a.*event).add([self = Weak(&a)] {
            // The handler can be called again once the knob is gone, so it must look first.
            if (self)
                self->destroy();
        });
        ui.dragBy(a, {0, 20});
        EXPECT_EQ(root.childCount(), 0);
        EXPECT_TRUE(log.take().ends_with("a end"));
    }
}

TEST_F(KnobTest, PointerIsTurnedAroundTheCentre) {
    Knob& a = knob("a", 100);
    const Point north{20, 6};
    const Point east{34, 20};
    EXPECT_EQ(ui.pixelAt({a, north}), colours::black);
    ui.moveTo(a);
    EXPECT_EQ(ui.pixelAt({a, north}), red);
    ui.moveTo({a, north});
    EXPECT_EQ(ui.pixelAt({a, north}), green);

    ui.press({a, north});
    ui.moveTo({a, east});
    // A quarter turn is worth 60 of 200, as the whole range spans 300 degrees: 100 + 60.
    EXPECT_EQ(a.value, 160);
    EXPECT_EQ(ui.pixelAt({a, east}), blue);
    EXPECT_EQ(ui.pixelAt({a, north}), colours::white);

    ui.moveTo({a, {21, 60}});
    EXPECT_EQ(a.value, 200);
    a.noJump = true;
    ui.moveTo({a, {19, 60}});
    // Straight below lies the gap between the two ends. With noJump the value stays at its end
    // when the pointer crosses it; without, it leaps to the other.
    EXPECT_EQ(a.value, 200);
    a.noJump = false;
    ui.moveTo({a, {18, 60}});
    EXPECT_EQ(a.value, 0);
}

TEST_F(KnobTest, ClickOnARingSetsTheValueInsideTheGesture) {
    Knob& a = knob("a", 100, ring);
    a.defaultValue = 10;
    ui.click({a, {6, 20}});
    // The point is 14 left of the centre, on the ring between 7 and 19. A quarter turn to the left
    // takes 60 from the middle value of 100.
    EXPECT_EQ(log.take(), "a begin, a=40, a end");
    ui.click({a, {34, 20}}, Modifiers::ctrl);
    EXPECT_EQ(log.take(), "a begin, a=10, a end");
}

TEST_F(KnobTest, IsHitOnlyOnItsBackgroundOrRing) {
    EXPECT_FALSE(knob("a", 0).containsPoint({1, 1}));
    Knob& b = knob("b", 0, ring);
    b.angleRange = 90;
    // 12 right and 6 above the centre is about 63 degrees from the top: past the 45 of half the
    // range, but still a hit. The points below fail by lying inside the inner radius, beyond the
    // outer one, and at 90 degrees.
    EXPECT_TRUE(b.containsPoint({32, 14}));
    for (Point outside : {centre, Point{20, 0}, Point{34, 20}})
        EXPECT_FALSE(b.containsPoint(outside));
    b.angleRange = 400;
    EXPECT_EQ(b.angleRange, 360);
}

} // namespace
} // namespace lumaris::gui
