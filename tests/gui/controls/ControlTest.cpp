/*
 * Builds small trees of probes below a root, drives them with simulated mouse input and rendering,
 * and compares the log, pixels or rectangles that result. Log entries start with the probe's name,
 * so one string shows who was called and in which order; taking the log also empties it.
 * Rectangles hold left, top, right and bottom relative to the parent, and a control does not
 * include its right and bottom edges.
 */
#include "tests/support/gui/ProbeTest.h"

namespace lumaris::gui {
namespace {

using support::Probe;
using ControlTree = support::ProbeTest;

constexpr Colour red{255, 0, 0, 255};
constexpr Colour blue{0, 0, 255, 255};
// What a pixel shows where no control has painted.
constexpr Colour blank{192, 192, 192, 255};

TEST_F(ControlTree, PressGoesToTheTopmostControlThatIsSolidEnough) {
    probe(root, "back", {0, 0, 100, 100}).logClicks();
    Probe& front = probe(root, "front", {10, 10, 50, 50});

    // The right edge at 50 is already outside. Opacity and alpha must exceed the threshold, as
    // equality is not enough: 241 passes 240, and 240 does not. A disabled or hidden control lets
    // the press through.
    const struct {
        int opacity, alpha, threshold;
        bool enabled, visible;
        Point at;
        bool hit;
    } cases[] = {
        {255, 255, 240, true, true, {10, 10}, true},   {255, 255, 240, true, true, {50, 49}, false},
        {241, 255, 240, true, true, {20, 20}, true},   {240, 255, 240, true, true, {20, 20}, false},
        {255, 129, 128, true, true, {20, 20}, true},   {255, 128, 128, true, true, {20, 20}, false},
        {255, 255, 240, false, true, {20, 20}, false}, {255, 255, 240, true, false, {20, 20}, false},
    };
    for (const auto& c : cases) {
        front.opacity = c.opacity;
        front.alpha = c.alpha;
        front.hitThreshold = c.threshold;
        front.enabled = c.enabled;
        front.visible = c.visible;
        ui.click(c.at);
        // The front probe does not log clicks, so a hit leaves the log empty and a miss shows up
        // as a click on the one behind.
        EXPECT_EQ(log.take(), c.hit ? "" : "back down, back up, back click") << "case " << &c - cases;
    }
}

TEST_F(ControlTree, ClickNeedsPressAndReleaseInside) {
    Probe& a = probe(root, "a", {0, 0, 50, 50});
    a.logClicks();
    probe(root, "b", {50, 0, 100, 50}).logClicks();

    // The release over b still goes to a, which held the mouse, and neither of them gets a click.
    ui.drag({10, 10}, {60, 10});
    EXPECT_EQ(log.take(), "a down, a up");

    ui.doubleClick(a);
    // The second press brings a double click, and its release brings no further click. With double
    // clicks disabled, the same input counts as two plain clicks.
    EXPECT_EQ(log.take(), "a down, a up, a click, a double, a down, a up");

    a.doubleClickEnabled = false;
    ui.doubleClick(a);
    EXPECT_EQ(log.take(), "a down, a up, a click, a down, a up, a click");
}

TEST_F(ControlTree, EitherButtonHoldsTheMouseUntilItsOwnRelease) {
    Probe& a = probe(root, "a", {0, 0, 50, 50});
    Probe& b = probe(root, "b", {50, 0, 100, 50});
    a.logClicks();
    b.logClicks();

    for (const auto& [held, other] :
         {std::pair{MouseButton::right, MouseButton::left}, std::pair{MouseButton::left, MouseButton::right}}) {
        ui.press(a, {}, held);
        // While one button holds the mouse for a, a click of the other reaches nobody, not even b
        // below the pointer, and does not end the hold.
        ui.click(b, {}, other);
        EXPECT_TRUE(ui.hasSystemCapture());
        ui.release({}, held);
        EXPECT_EQ(log.take(), "a down, a up");
        EXPECT_FALSE(ui.hasSystemCapture());
    }

    ui.press(a);
    // Cancelling still sends the mouse up, so that a control can end what it began, but no click.
    ui.cancelMouse();
    EXPECT_EQ(log.take(), "a down, a up");
    EXPECT_FALSE(ui.hasSystemCapture());
}

// Records are handed straight to the control, without a search for what lies below the pointer. A
// press or release is preceded by a move to the same point. That move carries the bit 8, as does
// the press, but a release is reported without it: 9 becomes 1 and 13 becomes 5.
TEST_F(ControlTree, PlaysAPointerRecordAsTheLeftButton) {
    struct Recorder : Control {
        using Control::Control;
        void mouseDown(MouseButton, Point point, Modifiers modifiers) override { note("down", point, modifiers); }
        void mouseMove(Point point, Modifiers modifiers) override { note("move", point, modifiers); }
        void mouseUp(MouseButton, Point point, Modifiers modifiers) override { note("up", point, modifiers); }
        void note(const std::string& what, Point point, Modifiers modifiers) {
            seen += (seen.empty() ? "" : ", ") + what + " at " + std::to_string(point.x) + " with " +
                    std::to_string(modifiers.bits);
        }
        std::string seen;
    };
    auto& recorder = root.add<Recorder>(ui);

    using Kind = PointerRecord::Kind;
    // In the third field a 2 adds 4 to the modifiers, and in the fourth it adds 1, while a 1 adds
    // nothing in either. So 2 and 2 give 8 + 4 + 1 = 13. A record with the flag set brings no call
    // at all.
    const struct {
        PointerRecord record;
        const char* seen;
    } cases[] = {
        {{Kind::press, false, 1, 1}, "move at 3 with 8, down at 3 with 8"},
        {{Kind::move, false, 2, 0}, "move at 3 with 12"},
        {{Kind::release, false, 0, 2}, "move at 3 with 9, up at 3 with 1"},
        {{Kind::alternateRelease, false, 2, 2}, "move at 3 with 13, up at 3 with 5"},
        {{Kind::press, true, 0, 0}, ""},
    };
    for (const auto& c : cases) {
        recorder.seen.clear();
        recorder.handlePointerRecord(c.record, {3, 4});
        EXPECT_EQ(recorder.seen, c.seen);
    }
}

TEST_F(ControlTree, HoverEntersFromTheRootAndLeavesFromTheDeepest) {
    Probe& panel = probe(root, "panel", {10, 10, 100, 100});
    Probe& knob = probe(panel, "knob", {10, 10, 30, 30});
    panel.logHover();
    knob.logHover();

    ui.moveTo(knob);
    // Still inside the panel, so only the knob is left; the panel gets no second enter when the
    // pointer returns.
    ui.moveTo({80, 80});
    ui.moveTo(knob);
    EXPECT_EQ(log.take(), "panel enter, knob enter, knob leave, knob enter");

    ui.press(knob);
    // While the knob holds the mouse, leaving it or even the window changes no hover. The leaves
    // come after the release, the deepest first.
    ui.moveTo({500, 500});
    ui.mouseLeft();
    EXPECT_EQ(log.take(), "");

    ui.release();
    ui.mouseLeft();
    EXPECT_EQ(log.take(), "knob leave, panel leave");
}

TEST_F(ControlTree, WheelBubblesUpAndSticksUntilThePointerMovesOrPresses) {
    Probe& a = probe(root, "a", {0, 0, 50, 50});
    Probe& b = probe(root, "b", {50, 0, 100, 50});
    probe(a, "deaf", {40, 0, 50, 50});
    a.takesWheel = b.takesWheel = true;

    // The point lies on the deaf child, which does not take the wheel, so the turn goes up to its
    // parent a.
    ui.wheel({48, 10}, 1);
    // The pointer is now over b but has moved just 4 pixels each way since the turn, so a keeps
    // the wheel. At 53 it is 5 pixels away, and the next turn goes to b.
    ui.moveTo({52, 14});
    EXPECT_EQ(ui.mouseCapture(), &a);
    ui.wheel({53, 10}, 1);
    EXPECT_EQ(log.take(), "a wheel, b wheel");

    ui.click({53, 10});
    EXPECT_EQ(ui.mouseCapture(), nullptr);
}

TEST_F(ControlTree, DraggedControlKeepsItsGrabPointInsideTheParent) {
    Probe& handle = probe(probe(root, "panel", {20, 20, 120, 100}), "handle", {10, 10, 30, 30});
    handle.draggable = true;

    // The panel starts at 20 and the handle at 10 within it, so the handle is grabbed at {35, 35}
    // in the root. Moving to {65, 45} shifts it by 30 and 10.
    ui.press({handle, {5, 5}});
    ui.moveTo({65, 45});
    EXPECT_EQ(handle.bounds.get(), (Rect{40, 20, 60, 40}));
    // The grab point is held within the 100 by 80 panel, here at its corner {100, 0}. It lies 5
    // pixels inside the handle, which gives {95, -5}: the handle itself may stick out.
    ui.moveTo({290, 0});
    EXPECT_EQ(handle.position(), (Point{95, -5}));
    ui.release();
    ui.moveTo({60, 60});
    EXPECT_EQ(handle.position(), (Point{95, -5}));
}

TEST_F(ControlTree, PaintsInOrderClippedToAncestorsAndFadedWithThem) {
    Probe& panel = probe(root, "panel", {10, 10, 60, 60});
    Probe& under = probe(panel, "under", {20, 20, 200, 200});
    Probe& over = probe(panel, "over", {30, 30, 40, 40});
    under.colour = red;
    over.colour = blue;

    // In the root, the red probe starts at 30 and is cut off by the panel at 60, although it is
    // larger. The blue one covers 40 to 50 and is painted later, hence on top.
    EXPECT_EQ(ui.pixelAt({29, 29}), blank);
    EXPECT_EQ(ui.pixelAt({30, 30}), red);
    EXPECT_EQ(ui.pixelAt({45, 45}), blue);
    EXPECT_EQ(ui.pixelAt({60, 59}), blank);
    // The point is relative to the probe: 29 lies at 59 in the root, just inside the panel, and 30
    // lies at 60, outside.
    EXPECT_TRUE(under.isPointShown({29, 29}));
    EXPECT_FALSE(under.isPointShown({30, 29}));

    panel.bringToFront(under);
    EXPECT_EQ(ui.pixelAt({45, 45}), red);

    panel.opacity = 128;
    under.opacity = 128;
    // Two opacities of about a half multiply to a quarter. Red has no green, so three quarters of
    // the background's 192 remain, which is 144, give or take rounding.
    EXPECT_NEAR(ui.pixelAt({30, 30}).g, 192 * 3 / 4, 1);

    // The panel is 50 wide, so a child starting at 50 is clipped away entirely and counts as not
    // shown, though it is still visible by its own setting.
    under.setLeft(50);
    EXPECT_FALSE(under.isShown());
    panel.visible = false;
    EXPECT_FALSE(over.isShown());
    EXPECT_EQ(ui.pixelAt({45, 45}), blank);
}

TEST_F(ControlTree, RepaintsOnlyWhatChanged) {
    Probe& panel = probe(root, "panel", {100, 100, 200, 200});
    Probe& knob = probe(panel, "knob", {10, 10, 30, 30});
    // Rendering first clears what earlier steps have dirtied, so the result belongs to this change
    // alone.
    const auto dirtiedBy = [&](auto change) {
        ui.render();
        change();
        return ui.dirtyArea();
    };

    // The area is cut to the knob's 20 by 20 pixels, giving {5, 5, 20, 8}, and then shifted by 110
    // to the root. The panel sees the same area shifted by 10.
    EXPECT_EQ(dirtiedBy([&] { knob.invalidate({5, 5, 50, 8}); }), (Rect{115, 115, 130, 118}));
    ui.render();
    EXPECT_EQ(panel.lastClip, (Rect{15, 15, 30, 18}));

    // Setting the same rectangle again dirties nothing. A move dirties the smallest rectangle
    // around the old and new places: 110 to 130 and 140 to 150 make 110 to 150.
    EXPECT_EQ(dirtiedBy([&] { knob.setRect(10, 10, 20, 20); }), Rect{});
    EXPECT_EQ(dirtiedBy([&] { knob.setRect(40, 15, 10, 10); }), (Rect{110, 110, 150, 130}));
    EXPECT_EQ(dirtiedBy([&] { knob.visible = false; }), (Rect{140, 115, 150, 125}));
    // The knob was hidden in the step before, so there is nothing to repaint.
    EXPECT_EQ(dirtiedBy([&] { knob.invalidate(); }), Rect{});
    EXPECT_EQ(dirtiedBy([&] { panel.destroy(); }), (Rect{100, 100, 200, 200}));
}

TEST_F(ControlTree, OpaqueChildSparesItsParentAWholeSideOnly) {
    // What the child leaves over must be one rectangle to be used as the parent's clip. A strip
    // along a side does, even if it sticks out of the parent. A band across the middle leaves two
    // pieces and a corner leaves an L, so the parent then paints everything.
    const struct {
        Rect child, parentClip;
    } cases[] = {
        {{0, 0, 30, 100}, {30, 0, 100, 100}}, {{70, -5, 120, 100}, {0, 0, 70, 100}},
        {{0, 0, 100, 20}, {0, 20, 100, 100}}, {{0, 80, 100, 100}, {0, 0, 100, 80}},
        {{30, 0, 60, 100}, {0, 0, 100, 100}}, {{0, 0, 30, 30}, {0, 0, 100, 100}},
    };
    for (const auto& c : cases) {
        // The panels of earlier cases stay, but each new one has the same place and lies on top of
        // them.
        Probe& panel = probe(root, "panel", {0, 0, 100, 100});
        probe(panel, "cover", c.child).opaque = true;
        ui.render();
        EXPECT_EQ(panel.lastClip, c.parentClip) << "case " << &c - cases;
    }
}

TEST_F(ControlTree, DeletionIsAnnouncedDeepestAndLastFirstWhileEverythingIsWhole) {
    struct Follower : Control {
        using Control::Control;
        void componentDeleted(Component& dying) override {
            *sawWholeProbe = dynamic_cast<Probe*>(&dying) != nullptr;
            // Deletes itself, a child of the dying panel, while the panel's children are being
            // taken down.
            destroy();
        }
        // Points to a flag in the test, because the follower is gone by the time the flag is read.
        bool* sawWholeProbe = nullptr;
    };

    Probe& panel = probe(root, "panel", {});
    Probe& first = probe(panel, "first", {});
    const Weak inner(&probe(first, "inner", {}));
    const Weak follower(&panel.add<Follower>(ui));
    bool sawWholeProbe = false;
    follower->sawWholeProbe = &sawWholeProbe;
    // The follower hears of this probe's end. The cast to Probe succeeds only if the announcement
    // comes before the probe's destructor has run.
    probe(panel, "last", {}).addListener(*follower);

    panel.destroy();
    EXPECT_EQ(log.take(), "last deleted, inner deleted, first deleted, panel deleted");
    EXPECT_TRUE(sawWholeProbe);
    EXPECT_FALSE(inner || follower);
    EXPECT_EQ(root.childCount(), 0);
}

TEST_F(ControlTree, AnyHandlerMayDeleteThePanelItIsOn) {
    // Takes one event at a time and builds a fresh panel for it, so each kind of handler is once
    // the one that deletes everything in the middle of the gesture.
    for (NotifyEvent Control::*event : {&Control::mouseEnterEvent, &Control::mouseDownEvent, &Control::mouseUpEvent,
                                        &Control::clickEvent, &Control::doubleClickEvent, &Control::mouseLeaveEvent}) {
        Probe& panel = probe(root, "panel", {0, 0, 100, 100});
        Probe& knob = probe(panel, "knob", {10, 10, 30, 30});
        knob.hint = "A knob";
        (knob.*event).add([&] { panel.destroy(); });

        ui.doubleClick(knob);
        // This point is on the panel but off the knob, which sets off the leave event, the one
        // that a double click alone does not reach.
        ui.moveTo({80, 80});
        EXPECT_EQ(log.take(), "knob deleted, panel deleted");
        // The knob may have died while it held the mouse, and the capture must not outlive it.
        EXPECT_FALSE(ui.hasSystemCapture());
    }
}

} // namespace
} // namespace lumaris::gui
