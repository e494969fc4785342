/*
 * Drives a switch with simulated mouse and wheel input and checks its value, its handle and the
 * pixels it shows. The fixture paints one shared style, with a 40 by 20 track and a 20 by 20
 * handle, from which the expected coordinates follow. The tests contrast a switch of a few
 * positions with one of 101, which behaves as a slider.
 */
#include "gui/widgets/values/Switch.h"

#include "tests/support/gui/WidgetTest.h"

namespace lumaris::gui {
namespace {

class SwitchTest : public support::WidgetTest {
protected:
    SwitchTest() {
        paint(style.background, {40, 20}, colours::black);
        paint(style.highlight, {40, 20}, blue);
        paint(style.handle, {20, 20}, red);
        paint(style.hoverHandle, {20, 20}, green);
    }

    // Automatic sizing is off so that setting the maximum cannot undo the 20 by 120 size, which
    // leaves the handle 120 - 20 = 100 pixels to travel.
    Switch& upright(int maximum) {
        auto& added = logged(root.add<Switch>(ui, style));
        added.autoSize = false;
        added.setSize(20, 120);
        added.maximum = maximum;
        return added;
    }

    Switch::Style style;
};

TEST_F(SwitchTest, GrowsWithItsPositionsAndAClickMovesItToTheNearest) {
    auto& a = logged(root.add<Switch>(ui, style));
    a.maximum = 2;
    EXPECT_EQ(a.width(), 60);

    ui.click({55, 10});
    EXPECT_EQ(log.take(), "a begin, a=2, a end");
    ui.click({22, 10});
    EXPECT_EQ(a.handlePosition(), (Point{20, 0}));
    ui.dragBy({30, 10}, {-20, 0});
    EXPECT_EQ(a.value, 0);
    ui.drag({50, 10}, {50, 100});
    EXPECT_EQ(a.value, 0);
}

TEST_F(SwitchTest, UprightSwitchStartsAtTheTopAndPassesTheWheelOn) {
    auto& parent = probe(root, "parent", {0, 0, 100, 200});
    parent.takesWheel = true;
    Switch& a = upright(19);
    a.moveTo(parent);
    EXPECT_EQ(a.handlePosition().y, 0);
    ui.wheel(a, 1);
    EXPECT_EQ(log.take(), "parent wheel");
}

TEST_F(SwitchTest, SliderHandleStaysUnderThePointer) {
    Switch& a = upright(100);
    ui.press({10, 110});
    ui.advance(5000);
    ui.moveTo({10, 80});
    EXPECT_EQ(a.value, 30);
    // The handle was grabbed 10 pixels below its top, and that offset survives going past the end:
    // at 5 the top would be -5 and is held at 0, at 20 it is 10, so the value is 100 - 10 = 90.
    ui.moveTo({10, -40});
    ui.moveTo({10, 5});
    EXPECT_EQ(a.handlePosition().y, 0);
    ui.moveTo({10, 20});
    EXPECT_EQ(a.value, 90);
}

TEST_F(SwitchTest, SliderTakesSlowTrackDragsResetsAndItsOwnWheel) {
    Switch& a = upright(100);
    a.defaultValue = 50;
    ui.press({10, 60});
    ui.advance(5000);
    ui.moveTo({10, 30});
    ui.release();
    EXPECT_EQ(a.value, 4);

    ui.click({10, 10}, Modifiers::ctrl);
    ui.wheel(a, 20, {}, false);
    EXPECT_EQ(a.value, 50);
    ui.wheel(a, 21);
    EXPECT_EQ(a.value, 54);
}

TEST_F(SwitchTest, TrackAndHandleLightUpSeparately) {
    Switch& a = upright(100);
    const Point track{10, 10};
    const Point handle{10, 110};
    EXPECT_EQ(ui.pixelAt(track), colours::black);
    ui.moveTo(track);
    EXPECT_EQ(ui.pixelAt(track), blue);
    EXPECT_EQ(ui.pixelAt(handle), red);
    ui.moveTo(handle);
    EXPECT_EQ(ui.pixelAt(handle), green);

    style.handleOnly = true;
    EXPECT_FALSE(a.containsPoint(track));
    EXPECT_TRUE(a.containsPoint(handle));
    EXPECT_EQ(a.getLocalRect(), (Rect{0, 100, 20, 120}));
}

} // namespace
} // namespace lumaris::gui
