/*
 * Exercises the popup that names a parameter and its value: by hovering, dragging and typing into
 * its edit box, and after its knob has been destroyed. The last test leaves parameters aside and
 * checks the placing of popups against the edges of the window.
 */
#include "tests/support/window/WindowTest.h"
#include "window/generic/ControlFactory.h"
#include "window/generic/Popups.h"

namespace lumaris {
namespace {

class ValuePopup : public support::WindowTest {
protected:
    std::string shown() const {
        const gui::CaptionLabel& label = *all<gui::CaptionLabel>().front();
        return label.visible ? label.line(0).text.get() + ": " + label.line(1).text.get() : "";
    }

    AbstractPluginParameter& time = parameters.delays[0].time;
};

TEST_F(ValuePopup, FollowsThePointerAndTheDrag) {
    ui().moveTo(controlOf(time));
    EXPECT_EQ(shown(), "Delay L Time: 350.0 ms");

    host.deliversLate = true;
    ui().dragBy(controlOf(time), {0, 300});
    // The host still holds the dragged value back, so the text has to come from the control and
    // not the parameter.
    EXPECT_EQ(shown(), "Delay L Time: 5.0 ms");
    ui().moveTo({320, 400});
    EXPECT_EQ(shown(), "");
}

TEST_F(ValuePopup, SendsATypedValueAsOneUndoStepAndThenFadesAway) {
    ui().doubleClick(controlOf(time));
    EXPECT_EQ(ui().editedText(), "350.0 ms");
    host.takeEdits();

    ui().type("1200");
    ui().pressEnter();
    EXPECT_EQ(host.takeEdits(), "set " + time.getName());
    EXPECT_EQ(shown(), "Delay L Time: 1200.0 ms");
    EXPECT_EQ(time.getValueText(), "1200.0 ms");
    EXPECT_EQ(undoCount(), 1);

    ui().advance(900);
    EXPECT_FALSE(ui().editedText());
    EXPECT_NE(shown(), "");
    // The popup outlasts the edit box: it is still there after 900 ms and gone after 1100.
    ui().advance(200);
    EXPECT_EQ(shown(), "");
}

TEST_F(ValuePopup, KeepsTheBoxOpenOnATextThatIsNoValue) {
    ui().doubleClick(controlOf(time));
    host.takeEdits();
    // Number parsers commonly accept nan, so it has to be refused on its own.
    for (const char* text : {"", "soon", "nan"}) {
        ui().type(text);
        ui().pressEnter();
        ui().settle();
        EXPECT_EQ(ui().editedText(), text);
    }
    ui().type("20");
    ui().pressEscape();
    EXPECT_EQ(host.takeEdits(), "");
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(ValuePopup, OutlivesItsKnob) {
    for (const bool typing : {false, true}) {
        gui::Knob& knob = ControlFactory(window(), window().root()).addKnob(300, 360, KnobStyle::normal);
        window().bindControl(time, knob);
        ui().moveTo(knob);
        if (typing)
            ui().doubleClick(knob);
        knob.destroy();
        if (typing) {
            ui().type("20");
            ui().pressEnter();
        }
        EXPECT_EQ(shown(), "");
    }
}

TEST_F(ValuePopup, GoesToTheOtherSideWhereThereIsNoRoom) {
    // A popup of 100 by 30 keeps a gap of 4 and is centred on the anchor: below, that is 120 - 50
    // = 70 and 140 + 4 = 144. Left of 100 it would start at -4, so it goes right to 144. In the
    // last row neither side has room: it is turned once, to 10 - 4 - 30 = -24, and pushed in
    // sideways from -30 to 0.
    const struct {
        gui::Rect anchor;
        PopupSide side;
        gui::Point expected;
    } cases[] = {
        {{100, 100, 140, 140}, PopupSide::below, {70, 144}},  {{100, 100, 140, 140}, PopupSide::above, {70, 66}},
        {{200, 100, 240, 140}, PopupSide::left, {96, 105}},   {{100, 100, 140, 140}, PopupSide::left, {144, 105}},
        {{600, 100, 640, 140}, PopupSide::right, {496, 105}}, {{600, 436, 640, 476}, PopupSide::below, {540, 402}},
        {{0, 10, 40, 500}, PopupSide::below, {0, -24}},
    };
    auto& popup = window().root().add<gui::Control>(ui());
    popup.setSize(100, 30);
    for (const auto& c : cases) {
        placePopup(popup, c.anchor, c.side, 4);
        EXPECT_EQ(std::pair(popup.left(), popup.top()), std::pair(c.expected.x, c.expected.y));
    }
}

} // namespace
} // namespace lumaris
