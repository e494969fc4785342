/*
 * Drives a two-axis button with simulated pointer input and checks parameter values, undo steps
 * and the exact order of edits reaching the host. The fixture puts one button on the first filter,
 * and the tests share its press and move helpers. Reading the host's edits also empties the
 * record, so a read between two steps separates their edits.
 */
#include "window/sections/ParameterButton.h"

#include "tests/support/window/WindowTest.h"

namespace lumaris {
namespace {

using gui::Modifiers;

/// A button on the first filter. A quick drag of 50 pixels covers a quarter of a continuous range.
class ParameterButtonTest : public support::WindowTest {
protected:
    // Parameters 0 and 1 are the plain pair, horizontal then vertical; 2 and 3 are the pair that
    // Ctrl switches to.
    ParameterButton& buttonFor(FilterParameterSet& set, int left) {
        auto& added = window().root().add<ParameterButton>(window(), window().styles().button(ButtonStyle::component));
        added.setPosition(left, 200);
        added.setParameter(0, set.pan);
        added.setParameter(1, set.peak);
        added.setParameter(2, set.response);
        added.setParameter(3, set.freq);
        return added;
    }

    /// Goes just far enough to make a drag of the press.
    void startDrag(Modifiers keys = {}) {
        ui().press(pad, keys);
        // These five pixels start the drag without changing a value, so the tests count travel
        // from here.
        moveBy(0, -5, keys);
    }

    void moveBy(int dx, int dy, Modifiers keys = {}) { ui().moveTo(ui().pointer() + gui::Point{dx, dy}, keys); }

    // Has to be declared before the button, whose initializer uses it.
    FilterParameterSet& filter = parameters.filters[0];
    ParameterButton& pad = buttonFor(filter, 100);
};

TEST_F(ParameterButtonTest, APressBecomesADragOfBothParametersAfterFivePixels) {
    ui().dragBy(pad, {4, -4});
    EXPECT_EQ(host.takeEdits(), "");

    host.deliversLate = true;
    startDrag();
    moveBy(50, -100);
    // The button already shows the dragged value while the host still holds the edits back.
    EXPECT_EQ(pad.getDisplayValue(1), 0.5f);
    ui().release();
    host.deliver();
    EXPECT_EQ(host.takeEdits(), "begin Filter 1 Pan, begin Filter 1 Peak, set Filter 1 Pan, set Filter 1 Peak, "
                                "end Filter 1 Pan, end Filter 1 Peak");
    EXPECT_EQ(filter.pan.getNormalizedValue(), 0.75f);
    EXPECT_EQ(filter.peak.getValue(), 0.5f);
    EXPECT_EQ(undoCount(), 1);
}

TEST_F(ParameterButtonTest, ShiftPutsTheLesserAxisBackAndCtrlHandsOverToTheOtherPair) {
    startDrag();
    moveBy(20, -50);
    moveBy(10, -50, Modifiers::shift);
    EXPECT_EQ(filter.pan.getValue(), 0);
    EXPECT_EQ(filter.peak.getValue(), 0.5f);
    host.takeEdits();

    moveBy(45, 0, Modifiers::ctrl);
    // Freq gets a begin but no set, because this move is purely horizontal.
    EXPECT_EQ(host.takeEdits(), "end Filter 1 Pan, end Filter 1 Peak, begin Filter 1 Response, begin Filter 1 Freq, "
                                "set Filter 1 Response");
    EXPECT_EQ(filter.response.getValue(), 2);
}

TEST_F(ParameterButtonTest, TravelPastAnEndCountsOnlyWithoutClamping) {
    for (const bool clamps : {true, false}) {
        automate(filter.peak, 0);
        pad.clampDrag = clamps;
        startDrag();
        moveBy(0, 100);
        moveBy(0, -150);
        ui().release();
        // From 0, 100 pixels down and 150 up give 150 / 200 = 0.75 if travel below the end is
        // dropped, and 50 / 200 = 0.25 if it counts.
        EXPECT_EQ(filter.peak.getValue(), clamps ? 0.75f : 0.25f);
    }
}

TEST_F(ParameterButtonTest, OnlyAPlainCtrlClickResets) {
    automate(filter.peak, 1);
    automate(filter.freq, 0);
    ui().click(pad, Modifiers::ctrl | Modifiers::shift);
    EXPECT_EQ(host.takeEdits(), "");
    ui().click(pad, Modifiers::ctrl);
    EXPECT_EQ(filter.peak.getValue(), 0);
    EXPECT_EQ(filter.freq.getValue(), 1);
    EXPECT_EQ(undoCount(), 1);
}

TEST_F(ParameterButtonTest, AltMovesALinkedButtonFromItsOwnValues) {
    FilterParameterSet& other = parameters.filters[1];
    gui::ValueControl::link(pad, buttonFor(other, 300));
    automate(other.peak, 0.5f);

    ui().wheel(pad, 1, Modifiers::alt);
    EXPECT_EQ(host.takeEdits(), "set Filter 1 Peak, set Filter 2 Peak");
    EXPECT_NEAR(other.peak.getValue(), 0.502f, 1e-4);

    startDrag(Modifiers::alt);
    moveBy(0, -50, Modifiers::alt);
    EXPECT_NEAR(other.peak.getValue(), 0.752f, 1e-4);
    // Destroying the button in mid-drag has to close its gestures, as no release follows.
    pad.destroy();
    EXPECT_FALSE(host.hasOpenGestures());
}

} // namespace
} // namespace lumaris
