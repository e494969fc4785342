/*
 * Tests MIDI Learn through the whole window: clicks select a parameter on the overlay, controller
 * messages go through the plug-in, and the results are read from the controller map, the bar's
 * text and the painted labels. Ghosts are the overlay's own click areas, here for the filter link
 * and the XY pads. The overlay exists only while learn mode is on, so each test switches it on
 * before asking for its parts.
 */
#include "framework/midi/MidiControllerMap.h"
#include "tests/support/gui/BlockText.h"
#include "tests/support/window/WindowTest.h"
#include "window/filter/FilterController.h"
#include "window/midilearn/MidiLearnController.h"
#include "window/modulation/sources/ModulationScrollStrip.h"
#include "window/modulation/sources/SourceButton.h"
#include "window/product/DelayDisplay.h"
#include "window/sections/ComponentButton.h"

namespace lumaris {
namespace {

using gui::Point;
using support::Spot;

constexpr char idleText[] = "Click a control to activate it for MIDI Learn mode";
constexpr char learnText[] = "Move a MIDI control to associate it to: ";

class MidiLearn : public support::WindowTest {
protected:
    // Settling lets the window react to the click, and rendering brings the picture up to date for
    // charactersOnLabel.
    void click(Spot spot) {
        ui().click(spot);
        ui().settle();
        ui().render();
    }

    void toggleLearning() { click(button(HeaderButton::midiLearn)); }
    // A point where there is nothing to learn, so the click drops the selection.
    void clickVeil() { click({5, 300}); }
    void openFilterPage() { click(*all<ComponentButton>().front()); }

    // 0xB0 is a control change on the first MIDI channel. The plug-in gets to see it in a rendered
    // block, and only then can the window show the outcome. The default of 127 is the highest
    // value a controller can send.
    void moveController(int number, int value = 127) {
        sendMidi(0xB0, number, value);
        render(1);
        ui().settle();
        ui().render();
    }

    MidiLearnController& overlay() const { return dynamic_cast<MidiLearnController&>(*window().midiLearnOverlay()); }
    std::string barText() const { return overlay().bar().text().text; }
    gui::Rect ghost(int index) const { return overlay().ghosts()[index]->bounds(); }
    int controllerOf(int parameter) const { return plugin.midiControllerMap().controllerOf(parameter); }
    // Asks about controller 100 alone, which the tests send to see whether it gets bound; a
    // binding of controller 7 does not count.
    bool anyControllerIsLearned() const { return plugin.midiControllerMap().parameterOf(100) >= 0; }

    /// The length of the text on the label that hangs from a point, measured in the picture; 0 without a label.
    int charactersOnLabel(Point anchor) {
        int blackPixels = 0;
        // Counts along one row, 8 pixels below the anchor, where each character of the block font
        // adds characterWidth black pixels. It looks to the right of the anchor only, so it suits
        // labels that are not mirrored.
        for (int x = 0; x < 41; ++x)
            blackPixels += ui().pixelAt(anchor + Point{x, 8}) == gui::colours::black;
        return blackPixels / support::BlockText::characterWidth;
    }

    AbstractPluginParameter& feedback = parameters.delays[0].feedback;
    AbstractPluginParameter& time = parameters.delays[1].time;
};

TEST_F(MidiLearn, AClickedControlTakesTheNextControllerUntilItIsCleared) {
    const Point knob = controlOf(feedback).getCenterInRoot();
    toggleLearning();
    EXPECT_EQ(barText(), idleText);

    click(knob);
    EXPECT_EQ(barText(), learnText + feedback.getName());
    EXPECT_EQ(charactersOnLabel(knob), 1) << "a dash";
    EXPECT_FALSE(overlay().clearButton().visible);
    // A click that got through to the knob would show up as an undo step.
    EXPECT_EQ(undoCount(), 0) << "the click does not reach the knob";

    moveController(100);
    EXPECT_EQ(controllerOf(feedback.getIndex()), 100);
    // The message that binds the controller also sets the parameter: 127 becomes 1.
    EXPECT_EQ(feedback.getValue(), 1);
    // The dash has given way to the three digits of "100".
    EXPECT_EQ(charactersOnLabel(knob), 3);
    ASSERT_TRUE(overlay().clearButton().visible);

    click(overlay().clearButton());
    EXPECT_FALSE(anyControllerIsLearned());
    // Clearing removes the binding but keeps the selection, so the dash is back.
    EXPECT_EQ(charactersOnLabel(knob), 1);
    EXPECT_FALSE(overlay().clearButton().visible);
}

TEST_F(MidiLearn, AllBindingsAreLabelledWhileNothingIsSelected) {
    const Point bound = controlOf(feedback).getCenterInRoot(), free = controlOf(time).getCenterInRoot();
    plugin.midiControllerMap().assign(74, feedback.getIndex());
    toggleLearning();
    // The two digits of "74". The unbound control gets no label as long as it is not selected.
    EXPECT_EQ(charactersOnLabel(bound), 2);
    EXPECT_EQ(charactersOnLabel(free), 0);

    click(free);
    // While one control is selected, the labels of the others are hidden.
    EXPECT_EQ(charactersOnLabel(bound), 0);

    clickVeil();
    EXPECT_EQ(barText(), idleText);
    // With nothing selected, a controller has nowhere to go and must leave the existing binding
    // alone.
    moveController(100);
    EXPECT_FALSE(anyControllerIsLearned());
    EXPECT_EQ(charactersOnLabel(bound), 2);

    choose(button(HeaderButton::midiMenu), {"Clear", "Clear All"});
    EXPECT_EQ(charactersOnLabel(bound), 0);
}

TEST_F(MidiLearn, EndsWithItsCloseButtonOrTheFootersButton) {
    for (const bool byCloseButton : {true, false}) {
        toggleLearning();
        // Leaves a selection pending, so that the controller sent below would be bound if learn
        // mode had not really ended.
        click(controlOf(feedback));
        click(byCloseButton ? overlay().closeButton() : button(HeaderButton::midiLearn));

        moveController(100);
        EXPECT_FALSE(anyControllerIsLearned());
        EXPECT_TRUE(all<MidiLearnController>().empty());
    }
}

TEST_F(MidiLearn, AKnobAndTheRingAroundItAreLearnedSeparately) {
    toggleLearning();
    click(controlOf(parameters.wetLevel));
    EXPECT_EQ(barText(), learnText + parameters.wetLevel.getName());

    // Straight up from the centre, far enough to leave the level knob and land on the pan ring
    // around it.
    constexpr Point towardsRim{0, -23};
    click(controlOf(parameters.wetPan).getCenterInRoot() + towardsRim);
    EXPECT_EQ(barText(), learnText + parameters.wetPan.getName());
}

TEST_F(MidiLearn, ALabelIsMirroredAtTheEdgesOfTheWindow) {
    toggleLearning();
    const ControllerLabel& label = overlay().label();
    // The first three cases sit on both sides of the limits: x = 599 and y = 489 still fit, 600
    // and 490 do not. Mirroring moves the label 41 pixels left or 21 up, each axis on its own, so
    // {630, 500} ends at {589, 479}.
    const struct {
        Point anchor;
        gui::Mirror mirror;
        Point topLeft;
    } cases[] = {{{599, 489}, gui::Mirror::none, {599, 489}},
                 {{600, 489}, gui::Mirror::leftRight, {559, 489}},
                 {{599, 490}, gui::Mirror::topBottom, {599, 469}},
                 {{630, 500}, gui::Mirror::both, {589, 479}}};
    for (const auto& c : cases) {
        EXPECT_EQ(label.place(c.anchor, false).mirror, c.mirror);
        EXPECT_EQ(label.place(c.anchor, false).bounds.topLeft(), c.topLeft);

        const auto withButton = label.place(c.anchor, true);
        const gui::Rect button = overlay().clearButton().localRect().movedTo(label.clearButtonPosition(withButton));
        // The intersection equals the button only if the button lies wholly inside both the label
        // and the window.
        EXPECT_EQ(intersect(button, intersect(withButton.bounds, window().root().localRect())), button);
    }
}

TEST_F(MidiLearn, TheFilterLinkIsLearnedFromGhostsOnlyWhileItsPageIsOpen) {
    // Both frequencies start away from 0, so the zeros at the end must come from the controller.
    for (FilterParameterSet& filter : parameters.filters)
        automate(filter.freq, 0.5f);
    toggleLearning();
    ASSERT_EQ(overlay().ghosts().size(), 2u);
    // The ghosts exist with the page closed as well, but clicking one must not select the link.
    click(ghost(0).centre());
    EXPECT_EQ(barText().find("Filter Link"), std::string::npos);

    openFilterPage();
    click(ghost(0).centre());
    EXPECT_EQ(barText(), learnText + std::string("Filter Link Freq"));
    moveController(100, 0);
    // One controller on the link moves both filters.
    EXPECT_EQ(parameters.filters[0].freq.getValue(), 0);
    EXPECT_EQ(parameters.filters[1].freq.getValue(), 0);
}

TEST_F(MidiLearn, TheFilterLinkGhostsGiveWayAtTheTopOfTheDisplay) {
    openFilterPage();
    toggleLearning();
    const FilterController& display = window().delayDisplay().filterController();

    for (const float peak : {0.0f, 1.0f}) {
        for (FilterParameterSet& filter : parameters.filters)
            automate(filter.peak, peak);
        const int centreY = display.offsetInRoot().y + static_cast<int>(display.linkCentre().y);
        // At peak 0 the first ghost begins 52 pixels above the link's centre. At peak 1 there is
        // no room above, so it begins 13 below. The second follows 22 further down, at -30 and 35.
        EXPECT_EQ(ghost(0).top - centreY, peak == 0 ? -52 : 13);
        EXPECT_EQ(ghost(1).top - ghost(0).top, 22);
    }
}

TEST_F(MidiLearn, XYPadsGetGhostsForThePanelsThatExist) {
    automate(parameters.xyControllers.numActive(), 2);
    // Unlike automate, this does not settle the window, so learn mode is switched on when the
    // parameter already says 4 but the panels are still those for 2.
    parameters.xyControllers.numActive().setValue(4, ChangeSource::host);
    toggleLearning();
    // Two for the filter link, then a horizontal and a vertical one for each of the two pads.
    // Index 2 is therefore the first pad's horizontal and 5 the second pad's vertical.
    ASSERT_EQ(overlay().ghosts().size(), 6u);

    click(ghost(2).centre());
    EXPECT_EQ(barText(), learnText + parameters.xyControllers[0].horizontal.getName());
    click(ghost(5).centre());
    moveController(100);
    EXPECT_EQ(parameters.xyControllers[1].vertical.getValue(), 1);
}

TEST_F(MidiLearn, ASelectionEndsWithThePanelThatItIsOn) {
    for (const bool isGhost : {true, false}) {
        auto& count = isGhost ? parameters.xyControllers.numActive() : parameters.envelopeFollowers.numActive();
        automate(count, 1);
        toggleLearning();
        // Taken while the panel exists and used again once it is gone. Ghosts 0 and 1 belong to
        // the filter link, so 2 is on the first pad.
        const Spot spot = isGhost ? Spot(ghost(2).centre()) : Spot(controlOf(parameters.envelopeFollowers[0].attack));
        click(spot);
        moveController(7);
        ASSERT_TRUE(overlay().clearButton().visible);

        automate(count, 0);
        // A different number from the 7 bound above, so that a selection outliving its panel would
        // show as a new binding.
        moveController(100);
        EXPECT_FALSE(anyControllerIsLearned());
        EXPECT_FALSE(overlay().clearButton().visible);
        click(spot);
        EXPECT_EQ(barText(), idleText);
        // Ends learn mode, so that the toggle in the next round switches it on again.
        toggleLearning();
    }
}

TEST_F(MidiLearn, SourcesCanBeScrolledToAndTheClearButtonLeavesWithItsTarget) {
    automate(parameters.envelopeFollowers.numActive(), 1);
    // Enough panels to make the strip longer than its visible part.
    automate(parameters.midiSources.numActive(), 10);
    toggleLearning();
    const gui::Control& knob = controlOf(parameters.envelopeFollowers[0].attack);
    click(knob);
    moveController(7);
    ASSERT_TRUE(overlay().clearButton().visible);

    // Works in spite of learn mode: the strip scrolls to the last source, which pushes the
    // selected knob out of view.
    click(*all<SourceButton>().back());
    ASSERT_FALSE(knob.isShown());
    EXPECT_FALSE(overlay().clearButton().visible);

    const int farLeft = knob.offsetInRoot().x;
    // The button is held while the window settles, which gives the strip time to scroll before the
    // release.
    ui().press(all<ModulationScrollStrip>().front()->leftButton());
    ui().settle();
    ui().release();
    // Scrolling left moves the content to the right, so the knob's x grows.
    EXPECT_GT(knob.offsetInRoot().x, farLeft);
}

TEST_F(MidiLearn, TheWideLayoutHasRoomForTheLongText) {
    window().layoutSelected(InterfaceLayout::wide);
    toggleLearning();
    click(controlOf(feedback));
    // Spelled out because the wide bar has a longer wording than learnText.
    EXPECT_EQ(barText(), "Move a slider/knob on your MIDI controller to associate it to: Delay 1 Feedback");
    EXPECT_EQ(overlay().bar().right(), LumarisPlugin::wideEditorWidth);
}

} // namespace
} // namespace lumaris
