/*
 * Drives the button kinds with simulated mouse input and checks them by single pixels, captions
 * and the event log. The fixture paints each state in its own colour, so that one pixel tells
 * whether a button is normal, hovered or pressed, and another whether its icon is on or off. In
 * the log a gesture is framed by "begin" and "end", with clicks and value changes expected between
 * them. Values assigned from code leave no entry there.
 */
#include "gui/widgets/buttons/IntValueButton.h"
#include "gui/widgets/buttons/LevelButton.h"
#include "gui/widgets/buttons/SelectButton.h"
#include "gui/widgets/buttons/ToggleButton.h"
#include "tests/support/gui/WidgetTest.h"

namespace lumaris::gui {
namespace {

class ButtonTest : public support::WidgetTest {
protected:
    static constexpr Point size{60, 20};
    // A pixel in the top right, clear of the 6 by 6 icon at the left edge, so that it shows only
    // the button's image.
    static constexpr Point corner{58, 1};
    static constexpr Point elsewhere{250, 190};

    ButtonTest() {
        style.width = size.x;
        style.height = size.y;
        paint(style.normal, size, colours::black);
        paint(style.hover, size, red);
        paint(style.pressed, size, blue);
        paint(style.offIcon, {6, 6}, colours::white);
        paint(style.onIcon, {6, 6}, green);
    }

    template <typename Kind = Button>
    Kind& button(const std::string& name = "a") {
        auto& added = root.add<Kind>(ui, style);
        // The count already includes the new button, so the first one lands at 0 and the second at
        // 30, clear of the 20 pixel high one above.
        added.setTop(30 * (root.childCount() - 1));
        return logged(added, name);
    }

    SelectButton& selectButton() {
        auto& select = button<SelectButton>();
        // Items are numbered from here: "one" stands for 1 and "two" for 2. The second argument of
        // addItem replaces the name in the menu, but not in the caption.
        select.minimum = 1;
        select.addItem("one");
        select.addItem("two", "The second");
        return select;
    }

    Button::Style style;
};

TEST_F(ButtonTest, ClicksAndTogglesOnlyOnAReleaseInside) {
    Button& a = button();
    a.toggle = true;
    a.clickEvent.add([this] { log.add("click"); });

    ui.press(a);
    EXPECT_EQ(ui.pixelAt(corner), blue);
    ui.moveTo(elsewhere);
    EXPECT_EQ(ui.pixelAt(corner), colours::black);
    ui.release();
    EXPECT_EQ(log.take(), "a begin, a end");
    // The icon is centred vertically, (20 - 6) / 2 = 7, so this is its top left pixel.
    EXPECT_EQ(ui.pixelAt({0, 7}), colours::white);

    ui.click(a);
    EXPECT_EQ(log.take(), "a begin, click, a end");
    EXPECT_EQ(ui.pixelAt(corner), red);
    EXPECT_EQ(ui.pixelAt({0, 7}), green);
}

TEST_F(ButtonTest, PressShiftsTheIconUnlessHeld) {
    Button& a = button();
    ui.press(a);
    // At rest the icon ends at {5, 12}; only a shift by one pixel right and down brings it to {6,
    // 13}.
    EXPECT_EQ(ui.pixelAt({6, 13}), colours::white);
    ui.release();

    a.holdMode = true;
    ui.press(a);
    ui.moveTo(elsewhere);
    // In hold mode the button still looks pressed with the pointer away, and the icon has not
    // moved.
    EXPECT_EQ(ui.pixelAt({6, 13}), blue);
}

TEST_F(ButtonTest, HighlightRisesQuicklyAndFallsSlowlyFromWhereItIs) {
    Button& a = button();
    a.animator = &animator;
    ui.moveTo(a);
    ui.advance(50);
    EXPECT_NEAR(ui.pixelAt(corner).r, 127, 2);
    ui.moveTo(elsewhere);
    ui.advance(150);
    // The rise gained 127 in 50 ms and the fall loses 64 in 150 ms, so it runs six times slower
    // and starts from the level reached, not from full red.
    EXPECT_NEAR(ui.pixelAt(corner).r, 63, 2);

    ui.click(a);
    ui.settle();
    EXPECT_EQ(ui.pixelAt(corner), red);
}

TEST_F(ButtonTest, ImagePartStaysWholeDuringTheFade) {
    // Only the right half is painted. The button is then narrowed to 30 pixels and shows the image
    // from x = 30 on, so an ignored offset would show at once.
    paint(style.normal, size, {30, 0, 60, 20}, colours::black);
    Button& a = button();
    a.animator = &animator;
    a.showImagePart = true;
    a.imageOffset = {30, 0};
    a.setWidth(30);
    ui.moveTo(a);
    ui.advance(50);
    // The first and last visible columns must be halfway to red and fully opaque, with nothing
    // behind shining through.
    for (int x : {0, 29})
        EXPECT_EQ(ui.pixelAt({x, 10}), (Colour{126, 0, 0, 255}));
}

TEST_F(ButtonTest, CaptionIsAlignedWithinItsMargins) {
    const struct {
        Alignment alignment;
        const char* text;
        // The text area starts after the icon and the offset, 6 + 2 = 8, and ends at 56. A letter
        // is 5 wide, so "ab" centred starts at (8 + 56 - 10) / 2 = 27, and text that is too long
        // is cut at both limits.
        int left, right;
    } cases[] = {{Alignment::left, "ab", 8, 18},
                 {Alignment::centre, "ab", 27, 37},
                 {Alignment::right, "ab", 46, 56},
                 {Alignment::centre, "far too long to fit", 8, 56}};
    style.textColour = green;
    style.textOffsetX = 2;
    Button& a = button();
    for (const auto& c : cases) {
        a.textAlignment = c.alignment;
        a.caption().text = c.text;
        // Probes one pixel outside and one inside each edge.
        for (int x : {c.left - 1, c.left, c.right - 1, c.right})
            EXPECT_EQ(ui.pixelAt({x, 3}) == green, x >= c.left && x < c.right) << c.text << " at " << x;
    }
}

TEST_F(ButtonTest, SelectButtonEditsInsideTheGestureOfItsPress) {
    SelectButton& a = selectButton();
    ui.chooseFromNextMenu({"The second"});
    ui.press(a);
    // The press alone opens the menu, and the gesture is over when it closes, before any release.
    EXPECT_EQ(log.take(), "a begin, a=2, a end");
    // The mark is on "one" because the menu was built before the choice changed the value.
    EXPECT_EQ(ui.lastMenu, (std::vector<std::string>{"one [x]", "The second"}));
    EXPECT_EQ(a.caption().text.get(), "two");
    EXPECT_EQ(ui.mouseCapture(), nullptr);

    // No item has this value, so the menu shows no mark and the caption is empty.
    a.value = 9;
    ui.release();
    ui.click(a);
    EXPECT_EQ(log.take(), "a begin, a end");
    EXPECT_EQ(ui.lastMenu, (std::vector<std::string>{"one", "The second"}));
    EXPECT_EQ(a.caption().text.get(), "");
}

TEST_F(ButtonTest, SelectButtonShowsItsNameOnAnotherWhileThatLives) {
    SelectButton& a = selectButton();
    Button& display = button();
    a.setDisplayButton(&display);
    a.value = 2;
    EXPECT_EQ(display.caption().text.get(), "two");
    EXPECT_EQ(a.caption().text.get(), "");
    display.destroy();
    // With the display gone, the name returns to the button's own caption.
    EXPECT_EQ(a.caption().text.get(), "two");
}

TEST_F(ButtonTest, DeletionUnderTheMenuEndsTheGesture) {
    SelectButton& a = selectButton();
    ui.duringNextModal = [&a] { a.destroy(); };
    ui.click(a);
    EXPECT_EQ(log.take(), "a begin, a end");
}

TEST_F(ButtonTest, SingleToggleFollowsItsOnValue) {
    auto& a = button<ToggleButton>();
    a.onValue = 0;
    // The value is still 0, so making 0 the "on" value switches the button on without a click.
    EXPECT_TRUE(a.on);
    ui.click(a);
    EXPECT_EQ(log.take(), "a begin, a=1, a end");
    a.value = 0;
    EXPECT_TRUE(a.on);
    EXPECT_EQ(log.take(), "");
}

TEST_F(ButtonTest, ToggleGroupKeepsExactlyOneOn) {
    auto& leader = button<ToggleButton>();
    // Only the leader is logged, so every entry below proves that a member's gesture and value
    // change are reported through the leader.
    Button* members[] = {&leader, &root.add<Button>(ui, style), &root.add<Button>(ui, style)};
    for (int i : {1, 2}) {
        // These two were added without the fixture's helper and would otherwise lie on top of the
        // leader.
        members[i]->setTop(30 * i);
        leader.addButton(*members[i]);
    }
    // The leader's value is the index of the member that is on. Clicking that member again changes
    // nothing, which the repeated 2 and 0 check.
    for (int clicked : {2, 2, 0, 0, 1}) {
        const std::string change = leader.value == clicked ? "" : "a=" + std::to_string(clicked) + ", ";
        ui.click(*members[clicked]);
        EXPECT_EQ(log.take(), "a begin, " + change + "a end");
        for (int i : {0, 1, 2})
            EXPECT_EQ(members[i]->on, i == clicked);
    }

    ui.press(*members[2]);
    members[1]->opacity = 64;
    leader.opacity = 128;
    leader.visible = false;
    // A member whose opacity was set by itself keeps it; the others take over the leader's.
    EXPECT_EQ(members[1]->opacity, 64);
    EXPECT_EQ(members[2]->opacity, 128);
    EXPECT_FALSE(members[2]->visible);
    // The gesture was begun on a member but belongs to the leader, so it ends with the leader's
    // death and the release adds no second end.
    leader.destroy();
    ui.release();
    EXPECT_EQ(log.take(), "a begin, a end");
}

TEST_F(ButtonTest, NumberButtonCountsPixelsAndRestartsAtKeysAndLimits) {
    auto& a = button<IntValueButton>();
    a.maximum = 30;
    ui.press({30, 10});
    ui.moveTo({30, -15});
    // Pressing shift without moving restarts the count here. Before it, 25 pixels gave 2 steps;
    // after it, each pixel is a step, so 5 more pixels give 7.
    ui.moveTo({30, -15}, Modifiers::shift);
    ui.moveTo({30, -20}, Modifiers::shift);
    ui.moveTo({30, -200}, Modifiers::shift);
    // The count restarts at the limit too: one pixel back gives 29 at once, although the pointer
    // had gone far beyond 30.
    ui.moveTo({30, -199}, Modifiers::shift);
    ui.release();
    EXPECT_EQ(log.take(), "a begin, a=2, a=7, a=30, a=29, a end");
    EXPECT_EQ(a.caption().text.get(), "29");
}

TEST_F(ButtonTest, LevelButtonDrawsItsBarAndLinksOnlyDuringAnAltDrag) {
    auto& a = button<LevelButton>("a");
    auto& b = button<LevelButton>("b");
    a.maximum = b.maximum = 200;
    ValueControl::link(a, b);
    ui.dragBy(a, {100, 0}, Modifiers::alt);
    // b followed to 100 of 200, so its bar fills half of the 60 pixels, x = 0 to 29.
    EXPECT_EQ(ui.pixelAt({b, {29, 10}}), colours::white);
    EXPECT_EQ(ui.pixelAt({b, {30, 10}}), colours::black);

    ui.wheel(a, 3);
    // Without alt the link rests: a moves on by one while b stays at 100.
    EXPECT_EQ(a.value, 101);
    ui.click(a, Modifiers::ctrl);
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(b.value, 100);
}

} // namespace
} // namespace lumaris::gui
