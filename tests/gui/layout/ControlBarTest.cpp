/*
 * Checks how a bar lays out its children in a row and how it animates their arrival and removal.
 * The bar sits in a scroll area and holds two probes, which log their deletion. Without an
 * animator changes happen at once; tests that need motion set one and move time on by hand, so
 * widths and opacities can be checked in mid-flight. An animation has two halves: an arrival
 * widens and then fades in, a removal fades out and then narrows.
 */
#include "gui/layout/ControlBar.h"

#include "gui/layout/ScrollArea.h"
#include "tests/support/gui/ProbeTest.h"

namespace lumaris::gui {
namespace {

using support::Probe;

class Bar : public support::ProbeTest {
protected:
    Bar() {
        area.setSize(150, 100);
        bar.setSize(300, 100);
        bar.spacing = 10;
        bar.margin = 5;
    }

    // Removes whichever child comes first at the time, so a second call takes b.
    void removeFirst() {
        bar.animator = &animator;
        bar.removeChild(0, [this] { log.add("done"); });
    }

    // The order of these members matters, since each is built inside one declared before it.
    ScrollArea& area = root.add<ScrollArea>(ui);
    ControlBar& bar = area.add<ControlBar>(ui);
    Probe& a = probe(bar, "a", {0, 0, 50, 20});
    Probe& b = probe(bar, "b", {0, 0, 70, 40});
};

TEST_F(Bar, AlignsItsRow) {
    // With margins the row is 5 + 50 + 10 + 70 + 5 = 140 wide, so it starts at (300 - 140) / 2 =
    // 80 when centred and at 160 on the right. Heights are aligned one by one: (100 - 20) / 2 = 40
    // and (100 - 40) / 2 = 30. In the last case left alignment keeps both at the top.
    const struct {
        Alignment horizontal;
        VerticalAlignment vertical;
        Point first, second;
    } cases[] = {
        {Alignment::centre, VerticalAlignment::centre, {80, 40}, {140, 30}},
        {Alignment::right, VerticalAlignment::bottom, {160, 80}, {220, 60}},
        {Alignment::left, VerticalAlignment::top, {5, 0}, {65, 0}},
        {Alignment::left, VerticalAlignment::centre, {5, 0}, {65, 0}},
    };
    for (const auto& c : cases) {
        bar.hAlign = c.horizontal;
        bar.vAlign = c.vertical;
        EXPECT_EQ(a.position(), c.first) << "case " << &c - cases;
        EXPECT_EQ(b.position(), c.second) << "case " << &c - cases;
    }
}

TEST_F(Bar, FollowsItsChildrenWithOneLayoutABatch) {
    bar.autoSize = true;
    EXPECT_EQ(bar.localRect(), (Rect{0, 0, 140, 40}));

    bar.layoutEvent.add([this] { log.add("layout"); });
    // Clears the area marked so far, so that the check below sees only what the batch adds.
    ui.render();
    {
        // Holds back the layout until the end of the block, so two changes cause one. The bar
        // shrinks to 60 plus margins, but its old area has to be repainted.
        const UpdatedObject::Lock batch(bar);
        b.visible = false;
        a.setWidth(60);
    }
    EXPECT_EQ(bar.localRect(), (Rect{0, 0, 70, 20}));
    EXPECT_EQ(ui.dirtyArea(), (Rect{0, 0, 140, 40}));
    EXPECT_EQ(log.take(), "layout");
}

TEST_F(Bar, InsertionOpensAGapInViewThenFadesIn) {
    bar.autoSize = true;
    bar.animator = &animator;
    bar.insertChild(1, std::make_unique<Probe>(ui, log, "new", Rect{0, 0, 120, 20}), &area);
    const Control& added = bar.child(1);

    ui.advance(60);
    // The gap opens over the first 150: 120 * 60 / 150 = 48. Fading takes the next 150, so at 240
    // the opacity is 255 * 90 / 150 = 153.
    EXPECT_EQ(added.width(), 48);
    EXPECT_EQ(added.opacity, 0);
    ui.advance(180);
    EXPECT_EQ(added.width(), 120);
    EXPECT_NEAR(added.opacity, 153, 1);
    ui.advance(60);
    EXPECT_EQ(added.opacity, 255);
    EXPECT_EQ(b.left(), 195);
    // The new child ends at 5 + 50 + 10 + 120 = 185, so the area of 150 must have scrolled by 35.
    EXPECT_EQ(added.offsetInRoot().x + added.width(), area.width());
}

TEST_F(Bar, RemovalFadesOutClosesTheGapThenDeletes) {
    removeFirst();
    ui.advance(150);
    EXPECT_EQ(a.opacity, 0);
    EXPECT_EQ(a.width(), 50);
    ui.advance(140);
    // 140 of the 150 for closing have passed: 50 * 10 / 150 = 3.
    EXPECT_EQ(a.width(), 3);
    EXPECT_EQ(log.take(), "");
    ui.advance(10);
    EXPECT_EQ(log.take(), "a deleted, done");

    bar.animator = nullptr;
    bar.removeChild(0, [this] { log.add("done"); });
    // Without an animator the callback comes before the deletion, the reverse of the animated
    // order.
    EXPECT_EQ(log.take(), "done, b deleted");
}

TEST_F(Bar, RemovalCanBeHurriedButIsForgottenWithItsChild) {
    removeFirst();
    bar.animationOf(a)->finish();
    EXPECT_EQ(log.take(), "a deleted, done");

    removeFirst();
    ui.advance(100);
    // The child dies in the middle of its fade. Its animation must go with it, so "done" is not
    // logged.
    b.destroy();
    ui.settle();
    EXPECT_EQ(log.take(), "b deleted");
}

TEST_F(Bar, CollapseReplacesARunningExpansion) {
    bar.animator = &animator;
    bar.expandChild(a, 300, nullptr);
    ui.advance(100);
    bar.collapseChild(a);
    ui.advance(150);
    // The collapse has just finished fading and starts to narrow from the full width, not from
    // where the expansion stopped.
    EXPECT_EQ(a.width(), 50);
    ui.settle();
    EXPECT_EQ(a.width(), 0);
    // A collapsed child stays in the bar, so its opacity is restored for when it is widened again.
    EXPECT_EQ(a.opacity, 255);
}

} // namespace
} // namespace lumaris::gui
