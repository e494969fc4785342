/*
 * Operates the panels of the modulation sources through the real window and compares parameters,
 * layout and host edits. Most tests begin by automating the number of active sources, which brings
 * up the panel, and then click or drag at fixed spots inside it. Several remove a source, so that
 * the later ones move down one number, and check that names, targets and open gestures follow
 * correctly. Clicks through the fixture let the window settle, so layout can be read straight
 * afterwards.
 */
#include "tests/support/window/WindowTest.h"
#include "window/modulation/targets/ModulationIndicator.h"
#include "window/product/ModulationArea.h"
#include "window/sources/EFSourceInterface.h"
#include "window/sources/EGController.h"
#include "window/sources/EGSourceInterface.h"
#include "window/sources/MidiSourceInterface.h"
#include "window/sources/XYSourceInterface.h"

namespace lumaris {
namespace {

using gui::Point;
using Stage = EGController::Stage;

class SourcePanelsTest : public support::WindowTest {
protected:
    /// The first panel, after the list has been given that many sources.
    template <typename Panel>
    Panel& show(AbstractParameterSetList& list, int count = 1) {
        // The count has to be set first: the panel is looked up right after it, and at() throws if
        // there is none.
        automate(list.numActive(), static_cast<float>(count));
        return *all<Panel>().at(0);
    }

    void click(support::Spot spot, gui::Modifiers keys = {}) {
        ui().click(spot, keys);
        ui().settle();
    }

    /// The centre of a dot, in its editor.
    static Point dot(const EGController& editor, Stage stage) {
        // A handle's rectangle is in its own coordinates, so its position is added to reach those
        // of the editor.
        return editor.handle(stage).position() + editor.handle(stage).getLocalRect().centre();
    }
};

TEST_F(SourcePanelsTest, XYDotFollowsThePointerAndTheHost) {
    XYControllerButton& pad = show<XYSourceInterface>(parameters.xyControllers).pad();
    XYParameterSet& xy = parameters.xyControllers[0];
    const Point middle = pad.dotPosition();

    ui().dragBy({pad, {60, 14}}, {25, 12});
    // The range from -1 to 1 spans the whole area, so 25 pixels are worth 2 * 25 / width. The
    // vertical value is negated because y grows downwards.
    EXPECT_NEAR(xy.horizontal.getValue(), 2 * 25.0 / pad.area->width(), 1e-4);
    EXPECT_NEAR(xy.vertical.getValue(), -2 * 12.0 / pad.area->height(), 1e-4);
    const gui::Colour lit = ui().pixelAt({pad, pad.area->centre() + Point{25, 12}});

    automate(xy.vertical, 1);
    EXPECT_EQ(pad.dotPosition().y, middle.y - pad.area->height() / 2);
    // The dot has left for the top edge, so the pixel it covered must have been repainted.
    EXPECT_NE(ui().pixelAt({pad, pad.area->centre() + Point{25, 12}}), lit);

    click(pad, gui::Modifiers::ctrl);
    EXPECT_EQ(pad.dotPosition(), middle);
    // The drag and the reset are one step each; the automation in between adds none.
    EXPECT_EQ(undoCount(), 2);
}

TEST_F(SourcePanelsTest, EnvelopeDotsCarryTheLaterOnesAlongAndWidenThePanel) {
    auto& panel = show<EGSourceInterface>(parameters.envelopeGenerators);
    const EGController& editor = panel.editor();
    EGParameterSet& envelope = parameters.envelopeGenerators[0];
    EXPECT_EQ(panel.width(), 243);

    // Level 1 lies at y 7 and level 0 at y 75, so 17 of these 68 pixels lower the sustain to 0.75,
    // at y 24.
    ui().dragBy({editor, dot(editor, Stage::sustain)}, {0, 17});
    ui().dragBy({editor, dot(editor, Stage::attack)}, {34, 0});
    EXPECT_NEAR(envelope.sustain.getValue(), 0.75, 0.01);
    EXPECT_NEAR(envelope.attack.getValue(), 0.4, 1e-4);
    // Dragging the attack leaves the delay where it is and shifts the dots to its right. Delay and
    // release stay on the floor at y 75.
    const std::pair<Stage, Point> dots[] = {{Stage::delay, {7, 75}},  {Stage::attack, {49, 7}},
                                            {Stage::decay, {57, 24}}, {Stage::sustain, {77, 24}},
                                            {Stage::hold, {97, 24}},  {Stage::release, {105, 75}}};
    for (const auto& [stage, centre] : dots)
        EXPECT_EQ(dot(editor, stage), centre) << static_cast<int>(stage);

    // The width changes in steps rather than with each value: 1 and 0.9 share one width, 0.5 and 0
    // another. Going downwards also shows that the panel shrinks again.
    const std::pair<float, int> widthsByRelease[] = {{1, 308}, {0.9f, 308}, {0.5f, 253}, {0, 253}};
    for (const auto& [release, width] : widthsByRelease) {
        automate(envelope.release, release);
        EXPECT_EQ(panel.width(), width) << release;
    }
}

TEST_F(SourcePanelsTest, MidiTriggeredEnvelopeHasNoThreshold) {
    auto& panel = show<EGSourceInterface>(parameters.envelopeGenerators);
    EGParameterSet& envelope = parameters.envelopeGenerators[0];
    click({panel, {58, 35}});
    EXPECT_EQ(envelope.triggering.getTypedValue(), Triggering::midi);
    EXPECT_FALSE(controlOf(envelope.threshold).visible);
    // Without the threshold the editor begins at 29 and ends 10 pixels before the panel does.
    EXPECT_EQ(panel.editor().left(), 29);
    EXPECT_EQ(panel.editor().right(), panel.width() - 10);

    click({panel, {17, 63}});
    EXPECT_EQ(envelope.triggering.getTypedValue(), Triggering::sideChain);
    EXPECT_TRUE(controlOf(envelope.threshold).visible);
}

TEST_F(SourcePanelsTest, EnvelopeKeepsOneIndicatorWhenItMovesDown) {
    // Removing the first of three turns EG 2 and EG 3 into EG 1 and EG 2, so the connection below
    // uses the new numbers.
    click(show<EGSourceInterface>(parameters.envelopeGenerators, 3).removeButton());
    connect("EG 1", "EG 2 Release");
    ui().settle();

    const auto panels = all<EGSourceInterface>();
    for (const int index : {0, 1}) {
        const auto indicators = all<ModulationIndicator>(panels.at(index));
        // An assertion rather than an expectation, because the next line reads the first element.
        ASSERT_EQ(indicators.size(), 1u);
        EXPECT_EQ(indicators[0]->visible, index == 1);
        EXPECT_EQ(panels[index]->getName(), "EG " + std::to_string(index + 1));
    }
    // The handles of a moved panel have to name the target of its new index, or a connection would
    // land on another envelope.
    EXPECT_EQ(window().targetOf(panels[1]->editor().handle(Stage::hold)), target::egHold(1));
}

TEST_F(SourcePanelsTest, ATriggerButtonHeldWhileItsEnvelopeMovesDownEndsItsGesture) {
    // Both mouse buttons open a gesture, so each has to survive the move.
    for (const gui::MouseButton held : {gui::MouseButton::left, gui::MouseButton::right}) {
        automate(parameters.envelopeGenerators.numActive(), 2);
        EGSourceInterface& second = *all<EGSourceInterface>().at(1);
        std::vector<gui::Button*> triggers = all<gui::Button>(&second);
        // Keeps just the trigger buttons, recognised by their hint, so the press cannot land on
        // another button of the panel.
        std::erase_if(triggers,
                      [](const gui::Button* each) { return !each->hint->starts_with("The trigger buttons"); });
        host.takeEdits();

        ui().press(*triggers.back(), {}, held);
        window().modulationArea().sourceController().removeSource(all<EGSourceInterface>().at(0)->id());
        ui().advance(400);
        ui().release({}, held);
        ui().settle();
        // The gesture has to end under the number it began with, although the envelope is EG 1 by
        // then. No set appears, so the interrupted press changes nothing.
        EXPECT_EQ(host.takeEdits(), "begin EG 2 Triggering, end EG 2 Triggering");
        EXPECT_FALSE(host.hasOpenGestures());
    }
}

TEST_F(SourcePanelsTest, FollowerChoosesItsInputOnlyWithASideChain) {
    const Point normalInput{51, 35};
    const Point sideChainInput{70, 35};
    auto& input = parameters.envelopeFollowers[0].input;
    click({show<EFSourceInterface>(parameters.envelopeFollowers), sideChainInput});
    EXPECT_EQ(input.getTypedValue(), detectorInputs::sideChain);

    plugin.setSideChainEnabled(false);
    // Reopening replaces the window, so the panel is looked up again; the parameter reference
    // stays usable.
    reopen();
    auto& panel = show<EFSourceInterface>(parameters.envelopeFollowers);
    click({panel, normalInput});
    EXPECT_TRUE(all<gui::ToggleButton>(&panel).at(0)->on);
    // Without a side chain the first toggle shows as on, yet the click leaves the stored choice
    // alone.
    EXPECT_EQ(input.getTypedValue(), detectorInputs::sideChain);
}

TEST_F(SourcePanelsTest, MidiSourceTakesANumberOnlyForAController) {
    auto& panel = show<MidiSourceInterface>(parameters.midiSources);
    MidiSourceParameterSet& source = parameters.midiSources[0];
    // While the input is not a controller, this drag must have no effect.
    ui().dragBy(controlOf(source.controllerNumber), {0, -30});
    EXPECT_EQ(panel.getName(), "Mod Wheel (MS 1)");

    choose(controlOf(source.input), {"Controller"});
    ui().settle();
    // With Shift a pixel is worth one number, so 74 pixels lead from 0 to 74. Had the earlier drag
    // counted, the name would differ.
    ui().dragBy(controlOf(source.controllerNumber), {0, -74}, gui::Modifiers::shift);
    ui().settle();
    EXPECT_EQ(panel.getName(), "74 (MS 1)");
}

TEST_F(SourcePanelsTest, SyncedOscillatorOffersItsOffsetKnobAndHotspots) {
    auto& panel = show<LumarisSourceInterface>(parameters.xlfos);
    XLFOParameterSet& oscillator = parameters.xlfos[0];
    // The reference is taken while the button is hidden and clicked after the sync mode changes,
    // so the panel has to show this same button rather than build a new one.
    const HotspotButton& fastest = *all<HotspotButton>(&panel).at(4);
    EXPECT_FALSE(fastest.visible);
    EXPECT_EQ(window().parameterAt(controlOf(oscillator.frequency).getCenterInRoot()), oscillator.frequency.getIndex());

    choose(controlOf(oscillator.syncMode), {"1/4"});
    ui().settle();
    EXPECT_FALSE(controlOf(oscillator.frequency).visible);
    click(fastest);
    EXPECT_EQ(oscillator.frequencyOffset.getValueText(), "1.500");
}

} // namespace
} // namespace lumaris
