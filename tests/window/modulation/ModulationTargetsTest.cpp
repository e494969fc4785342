/*
 * Drags a modulation source onto knobs with a simulated pointer and checks the slot, the
 * connecting line and the indicators that come of it. A drag is pressed on a source's drag button,
 * moved and released; a stage covers the window meanwhile and stays up for a short arrival after a
 * successful drop. Time moves only through advance and settle, so a test can stop in the middle of
 * the arrival. Connections are pairs of source and target, with -1 for none.
 */
#include "tests/support/window/ModulationTest.h"
#include "window/modulation/sources/SourceButton.h"
#include "window/modulation/targets/ModulationComponentButton.h"
#include "window/modulation/targets/ModulationDragStage.h"

namespace lumaris {
namespace {

using State = ModulationIndicator::State;

// The second output of the first XY controller, the one that dragButton(1) on its panel stands
// for.
constexpr int xySource = source::xyVertical(0);
constexpr int filterPage = 1;

class ModulationTargets : public support::ModulationTest {
protected:
    // One controller is there from the start, so sourcePanel(0) and its drag button exist in each
    // test.
    ModulationTargets() { automate(parameters.xyControllers.numActive(), 1); }

    gui::Button& dragButton() const { return sourcePanel(0).dragButton(1); }
    ModulationComponentButton& filterButton() const { return *all<ModulationComponentButton>().at(0); }
    bool filterPageIsOpen() const { return filterButton().display().isPageShown(filterPage); }
    bool stageIsUp() const { return !all<ModulationDragStage>().empty(); }
    IndexRange slotFilter() const { return editor().slotController().targetFilter(); }

    // Gives the ranges in the order in which the window's indicators are found, which is why the
    // expected lists below do not follow the order of the slots.
    std::vector<IndexRange> litTargets() const {
        std::vector<IndexRange> lit;
        for (const ModulationIndicator* each : all<ModulationIndicator>())
            if (each->visible)
                lit.push_back(each->targets());
        return lit;
    }

    // Finds hidden indicators as well, so a test can get hold of one before anything is modulated.
    // It throws if the control has none.
    ModulationIndicator& indicatorOn(const gui::Control& control) const {
        for (ModulationIndicator* each : all<ModulationIndicator>())
            if (&each->targetControl() == &control)
                return *each;
        throw std::out_of_range("No indicator");
    }

    bool isOnLine(gui::Point point) { return ui().pixelAt(point) == gui::colours::white; }

    /// What has been painted bit by bit must be what painting it all would give.
    void expectNoStalePixels() {
        // The copy has to be made before the invalidate: the next render paints the whole window,
        // and there would be nothing left to compare it with.
        gui::Bitmap gradual;
        gradual.copyFrom(ui().render());
        window().root().invalidate();
        const gui::Bitmap& fresh = ui().render();
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                ASSERT_EQ(gradual.getPixel({x, y}), fresh.getPixel({x, y})) << "at " << x << ", " << y;
    }
};

TEST_F(ModulationTargets, ADropFillsASlotThatIsHeardAndUndoneInOneStep) {
    automate(parameters.xyControllers[0].vertical, -1);
    automate(parameters.dryLevel, 0.5f);
    // Closes the edits made so far, so that they do not run together with the drop into a single
    // undo step.
    window().commitEdit();
    input = {support::steady(0.5f), support::steady(0.5f)};
    const float before = render(512).left.back();

    ui().drag(dragButton(), controlOf(parameters.dryLevel));
    // 450 ms after the drop the arrival is still playing; settle then runs it to its end.
    ui().advance(450);
    EXPECT_TRUE(stageIsUp());
    ui().settle();
    EXPECT_FALSE(stageIsUp());
    EXPECT_EQ(connections(), (Connections{{xySource, target::dryLevel}}));
    EXPECT_NE(slotPanel(0), nullptr);
    restart();
    // With the controller at -1 the new connection turns the dry level down. At least a tenth must
    // be gone, which shows that the slot affects the sound and not just the display.
    EXPECT_LT(render(512).left.back(), 0.9f * before);

    EXPECT_EQ(undoCount(), 2);
    // One undo has to take away the source, the target and the slot together.
    undo();
    EXPECT_EQ(connections(), Connections{});
}

TEST_F(ModulationTargets, AClickDuringTheArrivalReachesTheWindow) {
    ui().drag(dragButton(), controlOf(parameters.wetLevel));
    // Still in the arrival, so the stage lies over the window while undo is used. It must let this
    // through and then go away, although its connection no longer exists.
    ui().advance(100);
    ASSERT_TRUE(stageIsUp());
    undo();
    EXPECT_EQ(connections(), Connections{});
    ui().settle();
    EXPECT_FALSE(stageIsUp());
}

TEST_F(ModulationTargets, TheLineFollowsThePointerSnapsToKnobsAndRunsToTheNewSlot) {
    const gui::Point start = dragButton().getCenterInRoot();
    const gui::Point knob = controlOf(parameters.wetLevel).getCenterInRoot();
    // A straight line passes through the middle between its ends, so one white pixel there tells
    // where both ends are.
    const auto halfway = [](gui::Point a, gui::Point b) { return gui::Point{(a.x + b.x) / 2, (a.y + b.y) / 2}; };

    ui().press(start);
    ui().settle();
    // A spot without a target: the line ends at the pointer itself.
    ui().moveTo({600, 450});
    EXPECT_TRUE(isOnLine(halfway(start, {600, 450})));
    // The pointer is 12 pixels below the knob's centre, but the line must end at the centre. Its
    // earlier course has to be painted over, hence the comparison that follows.
    ui().moveTo(knob + gui::Point{0, 12});
    EXPECT_TRUE(isOnLine(halfway(start, knob)));
    expectNoStalePixels();

    ui().release();
    // By now the start of the line has left the drag button for the panel of the slot that was
    // created.
    ui().advance(300);
    EXPECT_FALSE(isOnLine(halfway(start, knob)));
    EXPECT_TRUE(isOnLine(halfway(slotPanel(0)->getCenterInRoot(), knob)));
}

TEST_F(ModulationTargets, AFailedDropChangesNothing) {
    // Letting go over empty space is taken as giving up and passes without a message.
    ui().drag(dragButton(), {600, 450});
    ui().advance(50);
    EXPECT_FALSE(stageIsUp());
    EXPECT_EQ(ui().messages.size(), 0u);

    // A filter button opens a page of knobs but is no target itself, so a drop on it is explained.
    ui().drag(dragButton(), filterButton());
    ui().advance(50);
    EXPECT_TRUE(ui().messages.at(0).starts_with("You can only hover over this item"));
    EXPECT_EQ(connections(), Connections{});

    // Slots with neither source nor target still count as taken, and 24 of them use up the supply.
    addSlots(Connections(24, {-1, -1}));
    ui().drag(dragButton(), controlOf(parameters.wetLevel));
    ui().advance(50);
    EXPECT_TRUE(ui().messages.at(1).starts_with("No free slots"));
    EXPECT_FALSE(stageIsUp());
    EXPECT_EQ(undoCount(), 0);

    // The host may close the window while the message is up. Nothing is checked afterwards; the
    // drop just has to return without touching what is gone.
    ui().duringNextModal = [this] { close(); };
    ui().drag(dragButton(), controlOf(parameters.wetLevel));
}

TEST_F(ModulationTargets, RestingOnAFilterButtonLendsItsPageForTheDrag) {
    ui().press(dragButton());
    ui().moveTo(filterButton());
    // Resting is what opens the page: settle gives the pointer the time it needs over the button.
    ui().settle();
    ASSERT_TRUE(filterPageIsOpen());
    ui().moveTo(controlOf(parameters.filters[0].peak));
    ui().release();
    ui().settle();

    EXPECT_EQ(connections(), (Connections{{xySource, target::filterPeak(0)}}));
    // The page was open only for the drag. The modulated peak is hidden again, so the button's
    // indicator has to show for it.
    EXPECT_FALSE(filterPageIsOpen());
    EXPECT_TRUE(indicatorOn(filterButton()).isShown());

    ui().click(filterButton());
    ui().settle();
    // A range is a first index and a count: the button filters for all six targets that start at
    // the filter's frequency. A second click lifts the filter.
    EXPECT_EQ(slotFilter(), (IndexRange{target::filterFreq(0), 6}));
    ui().click(filterButton());
    EXPECT_TRUE(slotFilter().isEmpty());
}

TEST_F(ModulationTargets, ADragScrollsTheRowToReachOtherSources) {
    automate(parameters.xlfos.numActive(), 4);
    ui().press(dragButton());
    // Holding the pointer over the strip's right button scrolls the row, without a click and
    // without ending the drag.
    ui().moveTo(editor().strip().rightButton());
    ui().advance(300);
    ui().render();
    ui().advance(300);
    EXPECT_GT(scrollArea().scrollOffset, 20);

    // The XY controller comes first in the row, so button 4 belongs to the fourth XLFO, the panel
    // with the glide knob used next.
    ui().moveTo(*bar().sourceButtons().at(4));
    ui().render();
    ui().settle();
    expectNoStalePixels();
    ui().moveTo(controlOf(parameters.xlfos[3].glide));
    ui().release();
    EXPECT_EQ(connections(), (Connections{{xySource, target::xlfoGlide(3)}}));
}

TEST_F(ModulationTargets, PanelsMayVanishDuringADragAndAfterItsDrop) {
    automate(parameters.envelopeFollowers.numActive(), 2);
    ui().press(dragButton());
    ui().moveTo(controlOf(parameters.envelopeFollowers[1].attack));
    // Takes away the panel under the pointer. The drag must forget that knob and still accept the
    // next one.
    automate(parameters.envelopeFollowers.numActive(), 1);
    ui().render();
    ui().moveTo(controlOf(parameters.envelopeFollowers[0].attack));
    ui().release();
    EXPECT_EQ(connections(), (Connections{{xySource, target::efAttack(0)}}));

    // Now the source and the target both vanish while the arrival is running, since nothing has
    // settled since the drop.
    parameters.xyControllers.numActive().setTypedValue(0);
    parameters.envelopeFollowers.numActive().setTypedValue(0);
    ui().advance(100);
    ui().render();
    automate(parameters.xyControllers.numActive(), 1);

    ui().press(dragButton());
    ui().moveTo(controlOf(parameters.wetLevel));
    // This time the source being dragged goes. The stage must come down at once, and the release
    // adds nothing: the one connection left is the earlier one, which outlives its panels.
    automate(parameters.xyControllers.numActive(), 0);
    EXPECT_FALSE(stageIsUp());
    ui().release();
    EXPECT_EQ(connections().size(), 1u);
}

TEST_F(ModulationTargets, AnIndicatorShowsWhileModulatedAndTogglesTheFilter) {
    const gui::Control& knob = controlOf(parameters.delays[0].feedback);
    const ModulationIndicator& indicator = indicatorOn(knob);
    EXPECT_EQ(litTargets(), std::vector<IndexRange>{});

    // The second slot has a source but no target, so it must light nothing.
    addSlots({{xySource, target::delayFeedback(0)}, {xySource, -1}});
    EXPECT_EQ(litTargets(), (std::vector<IndexRange>{{target::delayFeedback(0), 1}}));
    EXPECT_EQ(indicator.right(), knob.right() + 1);
    EXPECT_EQ(indicator.top(), knob.top());

    ui().click(indicator);
    EXPECT_EQ(indicator.state(), State::selected);
    // Selecting the indicator filters for its knob, and the slot without a target falls outside.
    EXPECT_EQ(slotPanel(1)->filterState, FilterState::excluded);
    ui().click(indicator);
    EXPECT_EQ(indicator.state(), State::modulated);

    ui().click(*slotPanel(0)->closeButton());
    ui().settle();
    EXPECT_FALSE(indicator.visible);
}

TEST_F(ModulationTargets, NestedKnobsShareAnIndicatorAndAlternatesTakeTurns) {
    addSlots({{xySource, target::wetPan}, {xySource, target::delayTime(0)}, {xySource, target::delayOffset(0)}});
    // Pan shares the indicator of the wet level, which covers two targets from there on. Delay
    // time and offset take the same place, and the offset stays unlit until sync brings it up.
    EXPECT_EQ(litTargets(), (std::vector<IndexRange>{{target::delayTime(0), 1}, {target::wetLevel, 2}}));

    automate(parameters.delays[0].sync, 1);
    EXPECT_EQ(litTargets(), (std::vector<IndexRange>{{target::delayOffset(0), 1}, {target::wetLevel, 2}}));
}

TEST_F(ModulationTargets, IndicatorsOnPanelsFollowTheirSourceDownAndDieWithIt) {
    const std::size_t withoutPanels = all<ModulationIndicator>().size();
    automate(parameters.envelopeGenerators.numActive(), 2);
    addSlots({{xySource, target::egDecay(1)}, {xySource, target::slotLevel(0)}});

    // Panel 1 is the first envelope generator, after the XY controller. With it gone the second
    // becomes the first, and the lit range must move from egHold(1) to egHold(0).
    ui().click(sourcePanel(1).removeButton());
    ui().settle();
    EXPECT_EQ(litTargets(), (std::vector<IndexRange>{{target::slotLevel(0), 1}, {target::egHold(0), 6}}));

    automate(parameters.envelopeGenerators.numActive(), 0);
    automate(parameters.slots.numActive(), 0);
    // Indicators that belong to panels must go with them, or the count would stay above where it
    // started.
    EXPECT_EQ(all<ModulationIndicator>().size(), withoutPanels);
}

} // namespace
} // namespace lumaris
