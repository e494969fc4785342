/*
 * Drags, taps and types on the label that shows a delay time, and compares its text with the edits
 * that reach the host and with the undo count. How long the button is held separates the gestures:
 * 250 ms still make a tap, while dragUp holds for 251. The fixture starts each test at 100 ms, so
 * the expected texts follow from that value.
 */
#include "window/sections/FloatValueLabel.h"

#include "tests/support/window/WindowTest.h"

namespace lumaris {
namespace {

using gui::Modifiers;

class TimeDisplay : public support::WindowTest {
protected:
    TimeDisplay() { automate(time, time.fromDisplayValue(100)); }

    float timeMs() const { return time.toDisplayValue(time.getValue()); }
    std::string shown() const { return label.line().text; }

    /// Holds the button for too long to count as a click.
    void dragUp(std::initializer_list<int> heights, Modifiers keys = {}) {
        ui().press(label);
        for (const int height : heights)
            ui().moveTo(label.getCenterInRoot() - gui::Point{0, height}, keys);
        ui().advance(251);
        ui().release();
    }

    AbstractPluginParameter& time = parameters.delays[0].time;
    FloatValueLabel& label = *all<FloatValueLabel>().front();
};

TEST_F(TimeDisplay, DragsInStepsAndTakesOneUndoStepWhenItChangedSomething) {
    EXPECT_EQ(shown(), "100.0") << "no block has run yet";
    const int undoSteps = undoCount();
    // Ending one pixel up is too little for a step: the gesture begins and ends, but sets nothing
    // and leaves no undo step.
    dragUp({1, 2, 1});
    EXPECT_EQ(host.takeEdits(), "begin Delay 1 Time, end Delay 1 Time");
    EXPECT_EQ(undoCount(), undoSteps);

    // Two pixels make one millisecond, so 14 pixels lead from 100 to 107.
    dragUp({2, 4, 14});
    EXPECT_EQ(host.takeEdits(), "begin Delay 1 Time, set Delay 1 Time, end Delay 1 Time");
    EXPECT_EQ(shown(), "107.0");
    // Shift makes the steps ten times finer: 10 pixels down are five steps of 0.1, from 107 to
    // 106.5.
    dragUp({-10}, Modifiers::shift);
    EXPECT_EQ(shown(), "106.5");
    // This would go far below zero, but the value stops at 5.
    dragUp({-400});
    EXPECT_EQ(shown(), "5.0");
    EXPECT_EQ(undoCount(), undoSteps + 3);
}

TEST_F(TimeDisplay, TwoTapsSetTheTimeBetweenThem) {
    const int undoSteps = undoCount();
    ui().press(label);
    ui().advance(250);
    ui().release();
    EXPECT_EQ(shown(), "TAP");
    ui().advance(150);
    host.takeEdits();
    // The time runs from press to press, 250 + 150 = 400 ms. The second tap arrives marked as a
    // double click and must count all the same.
    ui().click(label, Modifiers::doubleClick);

    EXPECT_EQ(host.takeEdits(), "set Delay 1 Time");
    EXPECT_NEAR(timeMs(), 400, 0.01);
    EXPECT_EQ(shown(), "400.0");
    EXPECT_EQ(undoCount(), undoSteps + 1);

    ui().click(label);
    // A single tap is forgotten after five seconds, and the label shows the unchanged time again.
    ui().advance(4900);
    EXPECT_EQ(shown(), "TAP");
    ui().advance(100);
    EXPECT_EQ(shown(), "400.0");
}

TEST_F(TimeDisplay, WithoutTapModeTakesATypedValue) {
    // Without the tap image, a double click opens a text editor.
    label.tapImage.reset();
    label.plusSign = true;
    label.precision = 0;
    const int undoSteps = undoCount();
    ui().doubleClick(label);
    ui().type("soon");
    ui().pressEnter();
    ui().settle();
    // A text that is no number leaves the editor open for another attempt.
    ASSERT_TRUE(ui().editedText());
    ui().type("250");
    ui().pressEnter();
    ui().settle();

    EXPECT_FALSE(ui().editedText());
    EXPECT_EQ(shown(), "+250");
    EXPECT_EQ(undoCount(), undoSteps + 1);
}

} // namespace
} // namespace lumaris
