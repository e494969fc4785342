/*
 * Checks a strip that scrolls its content sideways by wheel, by request, by held buttons and by a
 * drag resting on a button. The strip is 200 wide and its content 350, so the offset runs from 0
 * to 150 until a test changes a width. The buttons lie over the ends of the scroll area and do not
 * narrow it. Scrolling eases over time, so tests move the clock on by hand and compare offsets.
 * Time must run on after a release before the final position can be read.
 */
#include "gui/layout/ScrollStrip.h"

#include "tests/support/gui/ProbeTest.h"

namespace lumaris::gui {
namespace {

using support::Probe;

class Scrolling : public support::ProbeTest {
protected:
    Scrolling() {
        strip.animator = &animator;
        leftButton.setWidth(20);
        rightButton.setWidth(20);
        strip.setSize(200, 100);
    }

    // The strip uses the style, a member here that is destroyed before the base class and its ui.
    // The ui is therefore shut down first.
    ~Scrolling() override { ui.shutDown(); }

    Button::Style style;
    ScrollStrip& strip = root.add<ScrollStrip>(ui, style, style);
    ScrollArea& area = strip.area();
    ScrollButton& leftButton = strip.leftButton();
    ScrollButton& rightButton = strip.rightButton();
    Probe& first = probe(area, "first", {0, 0, 100, 50});
    Probe& second = probe(area, "second", {100, 0, 350, 50});
};

TEST_F(Scrolling, HorizontalWheelMovesTheContentWithinItsRange) {
    ui.wheel({100, 80}, 1, {}, false);
    ui.wheel({100, 80}, 1);
    // Of the two wheel turns only the sideways one counts.
    EXPECT_EQ(first.left(), -25);
    ui.wheel({100, 80}, 20, {}, false);
    EXPECT_EQ(second.right(), 200);

    // The content now ends at 220, so the offset of 150 is pulled back to the new limit of 20.
    second.setWidth(120);
    EXPECT_EQ(area.scrollOffset, 20);
    EXPECT_EQ(second.right(), 200);
}

TEST_F(Scrolling, ShowsAControlByTheShortestWayOrCentred) {
    // The rectangle is the window in which the control should appear. In the third case 250 pixels
    // cannot fit into 20, so the centres are matched: 225 - 100 = 125. In the fourth the control
    // fits, and its right edge needs the shortest move: 350 - 200 = 150.
    const struct {
        const Control* control;
        Rect rect;
        int from, to;
    } cases[] = {
        {&first, {0, 0, 200, 1}, 60, 0},     {&first, {0, 0, 200, 1}, 0, 0},  {&second, {90, 0, 110, 1}, 0, 125},
        {&second, {-60, 0, 200, 1}, 0, 150}, {&first, {0, 0, 20, 1}, 100, 0}, {nullptr, {0, 0, 230, 1}, 150, 120},
    };
    for (const auto& c : cases) {
        area.scrollOffset = c.from;
        area.scrollToShow(c.control, c.rect, false);
        ui.advance(100);
        // The motion takes 200 and is symmetrical, so half the time covers half the way.
        EXPECT_NEAR(area.scrollOffset, (c.from + c.to) / 2, 1) << "case " << &c - cases;
        ui.advance(100);
        EXPECT_EQ(area.scrollOffset, c.to) << "case " << &c - cases;
    }
}

TEST_F(Scrolling, AutoHideShowsButtonsAndMarginsOnlyWhereThereIsMoreToSee) {
    const auto shownButtons = [&] { return std::pair{leftButton.visible.get(), rightButton.visible.get()}; };
    strip.autoHide = true;
    EXPECT_EQ(shownButtons(), std::pair(false, true));
    area.scrollOffset = 150;
    EXPECT_EQ(shownButtons(), std::pair(true, false));

    // The content is now exactly 200 wide. It fits, so neither the buttons nor the margins are
    // shown.
    second.setWidth(100);
    area.margin = 26;
    EXPECT_EQ(shownButtons(), std::pair(false, false));
    EXPECT_EQ(first.left(), 0);

    // One pixel too many brings in both margins, 201 + 52 = 253. The offset becomes 26, which
    // keeps the content where it was and leaves a margin hidden on each side.
    second.setWidth(101);
    EXPECT_EQ(shownButtons(), std::pair(true, true));
    EXPECT_EQ(first.left(), 0);
    area.scrollOffset = 0;
    EXPECT_EQ(first.left(), 26);
}

TEST_F(Scrolling, HeldButtonEasesInAndOutAlikeInBothDirections) {
    second.setWidth(5000);
    // Starts far from both ends, so that neither direction runs into a limit.
    area.scrollOffset = 2000;
    for (const auto& [x, sign] : {std::pair{195, 1}, std::pair{5, -1}}) {
        const int start = area.scrollOffset;
        ui.press({x, 50});
        ui.advance(1000);
        EXPECT_NEAR(area.scrollOffset - start, sign * 124, 1);
        // Moves the pointer 25 further outwards, beyond the strip. Scrolling goes on, and with the
        // drift after the release this part covers about twice the first distance.
        ui.moveTo({x + sign * 25, 50});
        ui.advance(1000);
        ui.release();
        ui.advance(5000);
        EXPECT_NEAR(area.scrollOffset - start, sign * 375, 2);
    }
}

TEST_F(Scrolling, AHeldButtonLooksPressedWhereverThePointerGoes) {
    // White for pressed and black for normal, so one pixel tells which image the button shows.
    for (Bitmap* image : {&style.normal, &style.pressed}) {
        image->setSize(20, 100);
        image->fillRect(image->bounds(), image == &style.pressed ? colours::white : colours::black);
    }
    const Point onButton{190, 50};
    ui.press(onButton);
    // Off the button, below the strip and back on it: the look depends on the press, not on the
    // pointer.
    for (const Point pointer : {Point{100, 50}, Point{190, 150}, onButton}) {
        ui.moveTo(pointer);
        EXPECT_EQ(ui.pixelAt(onButton), colours::white) << pointer.x << ", " << pointer.y;
    }
    ui.moveTo({100, 50});
    ui.release();
    ui.settle();
    EXPECT_EQ(ui.pixelAt(onButton), colours::black);
}

TEST_F(Scrolling, ADragScrollsWhileItStaysOnAButton) {
    second.setWidth(5000);
    const auto speedAfter = [&](DragNotice notice) {
        rightButton.dragTargetEvent(notice, {});
        // Lets the change of speed settle, so that the next 1000 measure a steady pace.
        ui.advance(200);
        const int start = area.scrollOffset;
        ui.advance(1000);
        return area.scrollOffset - start;
    };

    EXPECT_NEAR(speedAfter(DragNotice::entered), 50, 1);
    EXPECT_EQ(speedAfter(DragNotice::left), 0);
    EXPECT_NEAR(speedAfter(DragNotice::rested), 150, 1);
    EXPECT_EQ(speedAfter(DragNotice::ended), 0);
}

TEST_F(Scrolling, TheStripMayDieWhileAScrollEasesOut) {
    ui.press({195, 50});
    ui.advance(100);
    ui.release();
    // Makes sure that a scroll is really under way before the strip is destroyed. Settling
    // afterwards must not reach for the dead strip.
    ASSERT_GT(area.scrollOffset, 0);
    strip.destroy();
    ui.settle();
    EXPECT_EQ(log.take(), "second deleted, first deleted");
}

TEST_F(Scrolling, EdgeImagesFadeTheContentIntoTheBackground) {
    first.colour = second.colour = colours::black;
    Bitmap background(200, 100);
    background.fillRect(background.bounds(), colours::white);
    leftButton.setEdgeImage(background, {0, 0, 20, 100});
    rightButton.setEdgeImage(background, {180, 0, 200, 100});

    // The background fades in 19 even steps over 20 columns: column 10 has 255 * 9 / 19 = 121 and
    // column 190 has 255 * 10 / 19 = 134. Black content under white makes the brightness equal to
    // the background's share.
    for (const auto& [x, brightness] : {std::pair{0, 255}, {10, 121}, {19, 0}, {180, 0}, {190, 134}, {199, 255}})
        EXPECT_NEAR(ui.pixelAt({x, 10}).r, brightness, 1) << "at " << x;
}

} // namespace
} // namespace lumaris::gui
