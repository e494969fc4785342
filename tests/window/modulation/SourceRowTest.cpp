/*
 * Adds, removes and scrolls modulation sources in the row along the window and checks their order,
 * the slots that refer to them and the undo steps. Adding and removing are animated, and many
 * tests step in halfway: beginRemoving stops in the middle, a host change or a reopened window
 * follows, and expectRowAtRest checks that no trace of the animation is left. Positions count the
 * containers from the left across all kinds, while parameters count within a kind.
 */
#include "framework/presets/PresetManager.h"
#include "tests/support/window/ModulationTest.h"
#include "window/modulation/sources/SourceButton.h"
#include "window/modulation/sources/SourceSelector.h"

#include <limits>

namespace lumaris {
namespace {

class SourceRow : public support::ModulationTest {
protected:
    /// Leaves the removal of a source half done.
    void beginRemoving(int position) {
        // The assertion shows that the fade is under way after 200 ms, so the caller does
        // interrupt something. It leaves just this function when it fails; the test itself goes
        // on.
        ui().click(sourcePanel(position).removeButton());
        ui().advance(200);
        ASSERT_LT(container(position).opacity, 255);
    }

    void expectRowAtRest() {
        // Containers follow each other with a gap of 2: one whose right edge is at 200 has its
        // neighbour at 202. A full opacity rules out a fade that stopped halfway.
        int x = 0;
        for (const SourceContainer* each : editor().containers()) {
            EXPECT_EQ(each->left(), x);
            EXPECT_EQ(each->opacity, 255);
            EXPECT_GE(each->width(), each->panel().width());
            x = each->right() + 2;
        }
    }

    std::string advice() const { return editor().strip().advice().text; }
};

TEST_F(SourceRow, MenuAddsEachKindInItsPlaceAsOneUndoStep) {
    EXPECT_EQ(menuOf(*bar().addButton()), (Names{"New XY Controller", "New XLFO", "New Envelope Generator",
                                                 "New Envelope Follower", "New MIDI Source", "-", "Sort Slots"}));
    // Deliberately out of order: sources go by kind, in the order of the menu, and then by number,
    // whenever they were added.
    for (const char* kind : {"Envelope Follower", "XLFO", "MIDI Source", "XY Controller", "XLFO", "Envelope Generator"})
        addSource(kind);

    EXPECT_EQ(sourceNames(), (Names{"XY 1", "XLFO 1", "XLFO 2", "EG 1", "EF 1", "Mod Wheel (MS 1)"}));
    // Source numbers are fixed per kind, whether or not the sources exist. Four XY controllers
    // with two outputs each take 0 to 7, so XLFO 1 is 8 and XLFO 2 is 9.
    EXPECT_EQ(sourcePanel(0).sources(), (IndexRange{0, 2}));
    EXPECT_EQ(sourcePanel(2).sources(), (IndexRange{9, 1}));
    EXPECT_TRUE(sourcePanel(3).dragButton(0).isShown());
    EXPECT_EQ(undoCount(), 6);
    expectRowAtRest();

    // The envelope generator was added last but stands in the middle of the row, and undo must
    // take out that one.
    undo();
    EXPECT_EQ(sourceNames(), (Names{"XY 1", "XLFO 1", "XLFO 2", "EF 1", "Mod Wheel (MS 1)"}));
}

TEST_F(SourceRow, AFullKindAddsNothing) {
    // Four is the limit for this kind. Asking for a fifth must not leave an empty undo step, and
    // other kinds can still be added.
    automate(parameters.xyControllers.numActive(), 4);
    addSource("XY Controller");
    EXPECT_EQ(sourceNames().size(), 4u);
    EXPECT_EQ(undoCount(), 0);

    addSource("XLFO");
    EXPECT_EQ(sourceNames().back(), "XLFO 1");
}

TEST_F(SourceRow, AdviceLeadsToTheFirstConnection) {
    EXPECT_EQ(advice(), "Click the Add Source button to create new modulation sources");
    EXPECT_TRUE(bar().addCaption().visible);

    addSource("Envelope Follower");
    EXPECT_EQ(advice(), "Drag and drop a source to a target knob to create modulation connections");
    EXPECT_FALSE(bar().addCaption().visible);

    // Once a connection exists there is nothing left to advise.
    addSlots({{source::envelopeFollower(0), target::wetLevel}});
    EXPECT_EQ(advice(), "");
}

TEST_F(SourceRow, ANewSourceStartsFromTheDefaultPresetEvenIfThatOpensAMessage) {
    PresetManager& presets = plugin.getPresetManager(componentKind::envelopeFollower);
    const std::string path = presets.rootPath() + "Default.ef";
    automate(parameters.envelopeFollowers.numActive(), 1);
    automate(parameters.envelopeFollowers[0].attack, 0.75f);
    // Saves the changed attack as the default of this kind, through the dialog answered here. The
    // next follower must start with it, and adding and loading are one undo step together.
    ui().answerNextDialog(path);
    choose(withHint("The Preset button for a modulation source"), {"Save As..."});

    addSource("Envelope Follower");
    EXPECT_EQ(parameters.envelopeFollowers[1].attack.getValue(), 0.75f);
    EXPECT_EQ(undoCount(), 1);

    support::putFile(path, "not a preset");
    const auto addWhile = [this](std::function<void()> underMessage) {
        choose(*bar().addButton(), {"New Envelope Follower"});
        // Set after choose, because the menu is a modal as well and would use the function up. The
        // message about the unreadable default comes later, while the window settles.
        ui().duringNextModal = std::move(underMessage);
        ui().settle();
    };
    // The host changes a parameter under the message. The source must still be added, just without
    // the preset, and as one step.
    addWhile([this] { automate(parameters.envelopeFollowers[0].attack, 0.25f); });
    EXPECT_EQ(ui().messages.size(), 1u);
    EXPECT_EQ(sourceNames(), (Names{"EF 1", "EF 2", "EF 3"}));
    EXPECT_EQ(undoCount(), 2);

    addWhile([this] { close(); });
    EXPECT_FALSE(isOpen());
}

TEST_F(SourceRow, RemovingASourceTakesItsSlotsAndMovesLaterOnesDown) {
    automate(parameters.envelopeFollowers.numActive(), 3);
    automate(parameters.envelopeFollowers[2].attack, 0.75f);
    // The slots cover the three cases: one whose source is removed, one whose source moves down,
    // and one whose target belongs to the source that moves down.
    addSlots({{source::envelopeFollower(1), target::wetLevel},
              {source::envelopeFollower(2), target::dryLevel},
              {source::envelopeFollower(0), target::efAttack(2)}});
    const SourceInterface& third = sourcePanel(2);

    beginRemoving(1);
    // A second removal while the first is running is ignored, so two followers remain and there is
    // one undo step.
    ui().click(sourcePanel(0).removeButton());
    ui().settle();

    EXPECT_EQ(sourceNames(), (Names{"EF 1", "EF 2"}));
    // The first slot is gone, and source and target 2 have both become 1.
    EXPECT_EQ(connections(), (Connections{{source::envelopeFollower(1), target::dryLevel},
                                          {source::envelopeFollower(0), target::efAttack(1)}}));
    // The third panel is kept and turned over to the parameters with index 1, not built anew, so
    // the reference taken at the start still holds.
    EXPECT_EQ(slotPanel(0)->parent(), third.parent());
    EXPECT_EQ(controlOf(parameters.envelopeFollowers[1].attack).parent(), &third);
    EXPECT_EQ(parameters.envelopeFollowers[1].attack.getValue(), 0.75f);
    EXPECT_EQ(undoCount(), 1);
    expectRowAtRest();
}

TEST_F(SourceRow, ALoadOrANewCountCancelsARemovalHoweverLateItComes) {
    automate(parameters.envelopeFollowers.numActive(), 2);
    const GenericPlugin::State twoFollowers = plugin.captureState();

    // Tries 30 moments, from 60 to 350 ms, so that the load falls early and late in the removal.
    // Both followers must be back each time, with the row at rest.
    for (int waitMs = 60; waitMs < 360; waitMs += 10) {
        automate(parameters.envelopeFollowers[0].attack, 0.75f);
        ui().click(sourcePanel(0).removeButton());
        ui().advance(waitMs);
        plugin.restoreState(twoFollowers);
        ui().settle();
        ASSERT_EQ(sourceNames(), (Names{"EF 1", "EF 2"})) << "after " << waitMs << " ms";
        expectRowAtRest();
    }

    beginRemoving(1);
    // The new count already leaves the second follower out. The removal must not take effect on
    // top of it, or the first would go as well.
    automate(parameters.envelopeFollowers.numActive(), 1);
    EXPECT_EQ(sourceNames(), Names{"EF 1"});

    beginRemoving(0);
    // A new count for another kind does not bring the follower back: it is gone at once, and the
    // new controller is alone in the row.
    automate(parameters.xyControllers.numActive(), 1);
    EXPECT_EQ(sourceNames(), Names{"XY 1"});
}

TEST_F(SourceRow, ClosingTheWindowCompletesARemovalAndSurvivesAnInsertion) {
    automate(parameters.envelopeGenerators.numActive(), 2);
    beginRemoving(0);
    // A removal that was begun counts, even if the window goes before the animation ends. What
    // remains is renumbered to EG 1.
    reopen();
    EXPECT_EQ(sourceNames(), Names{"EG 1"});

    choose(*bar().addButton(), {"New XLFO"});
    // An insertion is cut short in the same way, and the source must be there when the window
    // comes back.
    ui().advance(150);
    reopen();
    EXPECT_EQ(sourceNames(), (Names{"XLFO 1", "EG 1"}));
}

TEST_F(SourceRow, SelectionBarMapsTheRowAndScrollsIt) {
    automate(parameters.envelopeFollowers.numActive(), 2);
    // Two sources fit without scrolling, so there is no selector; the eight that follow do not.
    EXPECT_FALSE(bar().selector().visible);
    EXPECT_EQ(bar().sourceButtons().at(1)->caption().text.get(), "EF 2");

    automate(parameters.xlfos.numActive(), 6);
    ASSERT_TRUE(bar().selector().visible);
    ASSERT_EQ(bar().sourceButtons().size(), 8u);

    // The XLFOs come before the followers, so this is XLFO 4. Clicking its button brings its
    // container right under the button.
    SourceButton& fourth = *bar().sourceButtons()[3];
    ui().click(fourth);
    ui().settle();
    EXPECT_NEAR(container(3).getCenterInRoot().x, fourth.getCenterInRoot().x, 1);
    EXPECT_TRUE(bar().selector().bounds->contains(fourth.bounds->centre()));

    const int offset = scrollArea().scrollOffset;
    const int selectorLeft = bar().selector().left();
    // Four pixels are too few to count as a drag and must not shift the row.
    ui().dragBy(fourth, {4, 0});
    ui().settle();
    EXPECT_EQ(scrollArea().scrollOffset, offset);
    ui().dragBy(fourth, {-40, 0});
    EXPECT_NEAR(bar().selector().left(), selectorLeft - 40, 1);
    // The selector moves with the pointer, but the row is much longer than the bar: 40 pixels here
    // scroll it by more than 80.
    EXPECT_LT(scrollArea().scrollOffset, offset - 80);

    ui().click(fourth);
    ui().settle();
    EXPECT_EQ(scrollArea().scrollOffset, offset);
}

TEST_F(SourceRow, KeepsItsLastSourceAtTheRightMarginAsItGrowsShrinksAndWidens) {
    // Measured against the window's root, so it takes the scrolling into account.
    const auto gapAtRight = [this] {
        const SourceContainer& last = *editor().containers().back();
        return window().root().width() - last.offsetInRoot().x - last.width();
    };
    automate(parameters.xlfos.numActive(), 4);
    addSource("XLFO");
    EXPECT_EQ(gapAtRight(), 26);

    // The fifth XLFO goes again, and the row has to scroll back so that the fourth ends at the
    // same margin of 26.
    beginRemoving(4);
    ui().settle();
    EXPECT_EQ(gapAtRight(), 26);

    // The new layout must apply at once, without any time passing.
    window().layoutSelected(InterfaceLayout::wide);
    EXPECT_EQ(gapAtRight(), 26);
    EXPECT_EQ(editor().strip().rightButton().right(), 926);
}

TEST_F(SourceRow, SourceButtonsGlowWithTheirLoudestOutputWhateverTheHostPlays) {
    automate(parameters.xyControllers.numActive(), 1);
    automate(parameters.envelopeFollowers.numActive(), 1);
    automate(parameters.xyControllers[0].horizontal, -1);
    automate(parameters.xyControllers[0].vertical, 0);
    // Levels go from 0 to 255, so the vertical output at 0 lies in the middle and gives 127. The
    // horizontal one at -1 is the lower of the two; by its size alone it would give 255.
    EXPECT_EQ(bar().sourceButtons()[0]->level(), 127);

    addSlots({{source::envelopeFollower(0), target::wetLevel}});
    const auto levelAfter = [this](float sample) {
        input = {support::steady(sample), support::steady(sample)};
        render(24000);
        // The button picks up the new level as time passes, not during the render.
        ui().advance(100);
        return bar().sourceButtons()[1]->level();
    };
    EXPECT_EQ(levelAfter(0), 0);
    // Far beyond full scale, the level has to stop at 255 instead of overflowing.
    EXPECT_EQ(levelAfter(1e12f), 255);
    for (const float hostile : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        const int level = levelAfter(hostile);
        // For infinity and not-a-number no particular level is asked for, just one within the
        // range.
        EXPECT_TRUE(level >= 0 && level <= 255) << level;
    }
}

} // namespace
} // namespace lumaris
