/*
 * Edits parameters through the window's controls and header buttons and checks what reaches the
 * host, the sound and the undo history. An edit travels from the control to the host and comes
 * back as the parameter's value, while automation travels the other way and must not be echoed.
 * Several tests make the host hand values back late, which opens a gap between the value a control
 * shows and the one its parameter holds.
 */
#include "tests/support/window/WindowTest.h"
#include "window/generic/ControlFactory.h"

namespace lumaris {
namespace {

using gui::Point;

class Editing : public support::WindowTest {
protected:
    void turnUp(const AbstractPluginParameter& parameter) {
        ui().dragBy(controlOf(parameter), {0, -20});
        ui().settle();
    }

    void click(HeaderButton role) {
        ui().click(button(role));
        ui().settle();
    }

    gui::Knob& addLooseKnob() { return ControlFactory(window(), window().root()).addKnob(300, 360, KnobStyle::normal); }

    AbstractPluginParameter& level = parameters.inputLevel;
    AbstractPluginParameter& pan = parameters.delays[0].pan;
};

TEST_F(Editing, TurningAKnobIsOneGestureThatIsHeardAndUndoneInOneStep) {
    input.left = support::steady(0.5f);
    const auto dryOutput = [this] {
        restart();
        return render(64).left.back();
    };
    const float untouched = dryOutput();

    ui().press(controlOf(parameters.dryLevel));
    for (int step = 1; step <= 4; ++step)
        ui().moveTo(ui().pointer() + Point{0, 10});
    ui().release();
    EXPECT_EQ(host.takeEdits(), "begin Dry Level, set Dry Level, end Dry Level");
    const float turnedDown = dryOutput();
    EXPECT_LT(turnedDown, 0.8f * untouched);

    click(HeaderButton::undo);
    EXPECT_FLOAT_EQ(dryOutput(), untouched);
    EXPECT_EQ(controlOf(parameters.dryLevel).getNormalizedValue(), 1);
    EXPECT_FALSE(button(HeaderButton::undo).enabled);
    EXPECT_EQ(button(HeaderButton::undo).opacity, 90);

    click(HeaderButton::redo);
    EXPECT_FLOAT_EQ(dryOutput(), turnedDown);
    EXPECT_FALSE(button(HeaderButton::redo).enabled);
}

TEST_F(Editing, NeitherAnIdleClickNorTheWheelTakesAnUndoStep) {
    // A click without movement opens and closes a gesture with no set in it, and a wheel turn
    // sends a set with no gesture around it. Neither counts as an undo step.
    ui().click(controlOf(level));
    EXPECT_EQ(host.takeEdits(), "begin Input Level, end Input Level");
    ui().wheel(controlOf(level), 3);
    EXPECT_EQ(host.takeEdits(), "set Input Level");
    EXPECT_GT(level.getValue(), 0);
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(Editing, AutomationMovesControlsWithoutEchoingToTheHost) {
    automate(level, 18);
    automate(parameters.channelMode, channelModes::midSide);
    // The control counts in steps of its own: 18000 stands for a level of 0 and each unit adds
    // 500, so 18000 + 18 * 500 = 27000.
    EXPECT_EQ(controlOf(level).value, 27000);
    EXPECT_EQ(dynamic_cast<gui::Button&>(controlOf(parameters.channelMode)).caption().text.get(), "Mid/Side");
    EXPECT_EQ(host.takeEdits(), "");
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(Editing, AHeldControlCatchesUpWithAutomationOnceItIsReleased) {
    ui().press(controlOf(level));
    automate(level, 18);
    EXPECT_EQ(controlOf(level).value, 18000);
    ui().release();
    ui().settle();
    EXPECT_EQ(controlOf(level).value, 27000);
}

TEST_F(Editing, UndoStatesHoldValuesThatTheHostHasNotHandedBackYet) {
    host.deliversLate = true;
    ui().click(controlOf(parameters.autoMute));
    ui().click(controlOf(parameters.freeze));
    host.deliver();
    ui().settle();

    const auto switches = [this] { return std::pair(parameters.autoMute.getStep(), parameters.freeze.getStep()); };
    click(HeaderButton::undo);
    // The state after the first click has to hold the 1 that the host had not returned yet. Read
    // from the parameters alone it would have held two zeros, and undo would switch the first one
    // off again.
    EXPECT_EQ(switches(), std::pair(1, 0));
    click(HeaderButton::redo);
    EXPECT_EQ(switches(), std::pair(1, 1));
}

TEST_F(Editing, AValueThatAutomationOvertookStaysOutOfLaterUndoStates) {
    host.deliversLate = true;
    ui().wheel(controlOf(level), 3);
    host.deliver();
    automate(level, -12);

    host.deliversLate = false;
    turnUp(pan);
    click(HeaderButton::undo);
    click(HeaderButton::redo);
    // The wheel's value was delivered and then replaced by -12. Had it been kept as still pending,
    // the undo states made for the pan would bring it back.
    EXPECT_EQ(level.getValue(), -12);
}

TEST_F(Editing, UndoStopsAtTheOldestStateKept) {
    for (int edit = 1; edit <= 120; ++edit) {
        level.setValue(static_cast<float>(edit) / 4);
        window().commitEdit();
    }
    for (int step = 0; step < 110; ++step)
        ui().click(button(HeaderButton::undo));
    // Of 120 edits the states 21 to 120 are left, which makes 100. The first 99 undo clicks lead
    // down to 21 / 4 and the other 11 change nothing. Quarters are exact in a float, so plain
    // equality holds.
    EXPECT_EQ(level.getValue(), 21.0f / 4);
}

TEST_F(Editing, ComparingIsAnUndoStepAndCopyingIsNot) {
    const gui::Button& compare = button(HeaderButton::compare);
    // Reads the active side from the button's drawing, 5 pixels to the left and right of its
    // centre, where the active half has more red.
    const auto brighterSide = [&] {
        const Point centre = compare.getCenterInRoot();
        return ui().pixelAt(centre - Point{5, 0}).r > ui().pixelAt(centre + Point{5, 0}).r ? 'A' : 'B';
    };
    EXPECT_FALSE(button(HeaderButton::copy).enabled);
    turnUp(level);
    const float edited = level.getValue();
    EXPECT_EQ(brighterSide(), 'A');

    click(HeaderButton::compare);
    EXPECT_EQ(level.getValue(), 0);
    EXPECT_EQ(brighterSide(), 'B');
    click(HeaderButton::undo);
    EXPECT_EQ(level.getValue(), edited);
    EXPECT_EQ(brighterSide(), 'A');

    click(HeaderButton::copy);
    // The one step left is the turn of the knob: the comparison was undone and the copy adds none.
    EXPECT_EQ(undoCount(), 1);
    EXPECT_FALSE(button(HeaderButton::copy).enabled);
    click(HeaderButton::compare);
    EXPECT_EQ(level.getValue(), edited);
}

TEST_F(Editing, AGestureReachesEveryParameterLinkedToItsControl) {
    gui::ValueControl& knob = controlOf(parameters.dryLevel);
    window().linkParameter(parameters.dryPan, knob);
    window().linkParameter(parameters.wetLevel, knob);
    ui().dragBy(knob, {0, 20});
    EXPECT_EQ(host.takeEdits(), "begin Dry Level, begin Wet Level, begin Dry Pan, set Dry Level, set Wet Level, "
                                "set Dry Pan, end Dry Level, end Wet Level, end Dry Pan");
    EXPECT_EQ(undoCount(), 1);

    window().unbindControl(parameters.wetLevel, knob);
    ui().wheel(knob, 1);
    EXPECT_EQ(host.takeEdits(), "set Dry Level, set Dry Pan");

    // Binding the parameter anew does not bring the linked pan back, so only the level is set
    // afterwards.
    window().unbindControl(parameters.dryLevel, knob);
    window().bindControl(parameters.dryLevel, knob);
    ui().wheel(knob, 1);
    EXPECT_EQ(host.takeEdits(), "set Dry Level");
}

TEST_F(Editing, ASecondControlTakesTheParameterFromTheFirst) {
    gui::ValueControl& first = controlOf(level);
    gui::Knob& second = addLooseKnob();
    window().bindControl(level, second);
    EXPECT_EQ(window().parameterAt(first.getCenterInRoot()), -1);
    EXPECT_EQ(window().parameterAt(second.getCenterInRoot()), level.getIndex());
    EXPECT_EQ(second.hint.get(), level.getHelpText());

    ui().dragBy(first, {0, -20});
    EXPECT_EQ(host.takeEdits(), "");
}

TEST_F(Editing, AnInterruptedDragStillEnds) {
    const std::pair<const char*, std::function<void(gui::Knob&)>> interruptions[] = {
        {"deleted", [](gui::Knob& knob) { knob.destroy(); }},
        {"bound elsewhere", [this](gui::Knob& knob) { window().bindControl(pan, knob); }},
        {"editor closed", [this](gui::Knob&) { close(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        reopen();
        const int stepsBefore = undoCount();
        gui::Knob& knob = addLooseKnob();
        window().bindControl(level, knob);
        ui().press(knob);
        ui().moveTo(ui().pointer() + Point{0, -20});

        // After this the knob may be gone and, in the last case, the window too, so the pointer is
        // released only if a window is left. The gesture and its undo step have to be complete all
        // the same.
        interrupt(knob);
        if (isOpen())
            ui().release();
        EXPECT_EQ(host.takeEdits(), "begin Input Level, set Input Level, end Input Level");
        EXPECT_EQ(undoCount(), stepsBefore + 1);
    }
}

TEST_F(Editing, WithoutAHostTheWindowWorksButEditsGoNowhere) {
    close();
    auto owned = std::make_unique<support::WindowlessInterface>();
    support::WindowlessInterface& lonelyUi = *owned;
    const LumarisInterface lonely(std::move(owned), plugin, nullptr);
    lonelyUi.dragBy(*lonely.controlOf(level.getIndex()), {0, -20});
    lonelyUi.settle();
    // Without a host nothing hands the value back, so the parameter keeps its 0.
    EXPECT_EQ(level.getValue(), 0);
}

} // namespace
} // namespace lumaris
