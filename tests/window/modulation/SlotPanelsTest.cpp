/*
 * Works the slot panels that sit above each modulation source: adding, aiming, filtering,
 * Alt-dragging and removing them by mouse, and checks the parameters, the layout and the undo
 * steps. The fixture shows two envelope followers, so containers 0 and 1 belong to the sources
 * first and second. Slots keep their number in the parameters, but a panel exists only while its
 * source is shown, and slotPanel gives null otherwise. Panel changes are animated, so tests settle
 * before they look at the result.
 */
#include "framework/presets/Preset.h"
#include "tests/support/window/ModulationTest.h"
#include "window/modulation/sources/SourceButton.h"

namespace lumaris {
namespace {

using Role = SlotInterface::Role;

constexpr int first = source::envelopeFollower(0);
constexpr int second = source::envelopeFollower(1);

class SlotPanels : public support::ModulationTest {
protected:
    SlotPanels() { automate(parameters.envelopeFollowers.numActive(), 2); }

    // Parts are told apart by the start of their hint text, so rewording a hint breaks the tests
    // that look for it. It throws when nothing matches.
    gui::Control& partOf(const gui::Control& parent, std::string_view hintBeginning) const {
        for (gui::Control* each : all<gui::Control>(&parent))
            if (each->hint->starts_with(hintBeginning))
                return *each;
        throw std::out_of_range("No such part");
    }

    gui::Control& addSlotButton(int position) const { return partOf(container(position), "The Add Slot button"); }
    // The warning sign is part of the panel even while hidden, so only its visibility tells
    // whether there is a loop.
    bool warns(int slot) const { return partOf(*slotPanel(slot), "Although you can").visible; }

    /// A character a slot: '.' unfiltered, '+' matching, '-' dimmed.
    std::string filterPattern() const {
        std::string pattern;
        for (int slot = 0; slot < parameters.slots.activeCount(); ++slot) {
            // Needs a panel for each active slot, so it cannot be used while a slot's source is
            // out of sight. Dimming is looked at first and decides the character whatever the
            // filter state is.
            const SlotInterface& panel = *slotPanel(slot);
            pattern += panel.opacity == 128 ? '-' : panel.filterState == FilterState::matching ? '+' : '.';
        }
        return pattern;
    }

    /// The slots whose level follows an Alt-drag of this one's.
    std::vector<int> slotsMovedWith(int dragged) {
        // All levels start out equal, so any that differs from 0.5 afterwards has been moved. This
        // overwrites the levels a test has set before.
        for (ModulationSlotParameterSet& slot : parameters.slots)
            slot.level.setValue(0.5f);
        ui().settle();
        const gui::Point start = slotControl(dragged, Role::level).getCenterInRoot();
        ui().press(start, gui::Modifiers::alt);
        // Goes in two steps with time between them, as a hand would. Alt is passed along with each
        // move, not just with the press.
        for (const int distance : {10, 20}) {
            ui().moveTo(start + gui::Point{distance, 0}, gui::Modifiers::alt);
            ui().advance(60);
        }
        ui().release();

        std::vector<int> moved;
        for (int slot = 0; slot < parameters.slots.activeCount(); ++slot)
            if (parameters.slots[slot].level.getValue() != 0.5f) {
                // Slots that move along must end up exactly where the dragged one does.
                EXPECT_EQ(parameters.slots[slot].level.getValue(), parameters.slots[dragged].level.getValue());
                moved.push_back(slot);
            }
        return moved;
    }
};

TEST_F(SlotPanels, AreAddedAimedSwitchedAndRemovedByHand) {
    ui().click(addSlotButton(1));
    ui().settle();
    // A slot added by hand already has the source of its container but no target yet.
    ASSERT_EQ(connections(), (Connections{{second, -1}}));
    EXPECT_EQ(slotPanel(0)->parent(), &container(1));

    choose(slotControl(0, Role::target), {"Wet Level"});
    ui().click(slotControl(0, Role::invert));
    ui().click(slotControl(0, Role::bypass));
    ui().settle();
    EXPECT_EQ(connections(), (Connections{{second, target::wetLevel}}));
    // The level button takes its caption from the chosen target.
    EXPECT_EQ(dynamic_cast<gui::Button&>(slotControl(0, Role::level)).caption().text.get(), "Wet Level");
    EXPECT_TRUE(plugin.slotController().isInverted(0) && plugin.slotController().isBypassed(0));

    ui().click(*slotPanel(0)->closeButton());
    ui().settle();
    EXPECT_EQ(connections(), Connections{});
    EXPECT_EQ(slotPanel(0), nullptr);
    // Adding, aiming, inverting, bypassing and removing are one undo step each, which makes five.
    EXPECT_EQ(undoCount(), 5);
}

TEST_F(SlotPanels, OfferOnlyTargetsThatAreInUse) {
    automate(parameters.xlfos.numActive(), 1);
    addSlots({{source::xlfo(0), -1}});
    const Names menu = menuOf(slotControl(0, Role::target));
    // The first menu entry stands for no target, so target n is found at n + 1.
    const auto isOffered = [&](int target) { return !menu.at(target + 1).ends_with("[off]"); };

    // There are one XLFO, two followers and one slot, so index 0 or 1 is as far as these go. The
    // list below takes the next index of each, and an envelope generator where there is none.
    for (const int used : {0, target::xlfoPhaseOffset(0), target::efRelease(1), target::wetPan, target::slotLevel(0)})
        EXPECT_TRUE(isOffered(used)) << used;
    for (const int unused : {target::xlfoFreq(1), target::egHold(0), target::efAttack(2), target::slotLevel(1)})
        EXPECT_FALSE(isOffered(unused)) << unused;
}

TEST_F(SlotPanels, FillColumnsAndWidenTheirContainer) {
    const int freeHeight = sourcePanel(0).top();
    // Slots are 23 pixels apart and start at -2. With 220 pixels free, for example, 230 / 23 gives
    // 10 rows, the last at -2 + 23 * 9 = 205. One slot more than that has to open a second column.
    const int rows = (freeHeight + 10) / 23;
    addSlots(Connections(rows + 1, {first, target::wetLevel}));

    EXPECT_EQ(slotPanel(0)->position(), (gui::Point{0, -2}));
    EXPECT_EQ(slotPanel(rows - 1)->position(), (gui::Point{0, -2 + 23 * (rows - 1)}));
    EXPECT_EQ(slotPanel(rows)->position(), (gui::Point{113, -2}));
    EXPECT_EQ(addSlotButton(0).left(), 119);
    // The button stands below the only slot of the second column, whose row ends at -2 + 23 = 21.
    EXPECT_EQ(addSlotButton(0).bounds->centre().y, 21 + 15);
    // The container grows to hold the second column, 113 pixels in. The neighbour without slots
    // keeps the width of its panel.
    EXPECT_EQ(container(0).width(), 113 + 122 + 1);
    EXPECT_EQ(container(1).width(), sourcePanel(1).width());
}

TEST_F(SlotPanels, ExistOnlyForSourcesThatAreShown) {
    // One slot has no source, one has a source that is not shown and one belongs to the second
    // follower, so only the last gets a panel.
    addSlots({{-1, target::wetLevel}, {source::xlfo(0), target::wetLevel}, {second, target::wetLevel}});
    EXPECT_TRUE(!slotPanel(0) && !slotPanel(1) && slotPanel(2));

    // The changes in the counts turn this round: the XLFO appears and the second follower goes,
    // and the panels must follow without any change to the slots.
    automate(parameters.xlfos.numActive(), 1);
    automate(parameters.envelopeFollowers.numActive(), 1);
    EXPECT_TRUE(!slotPanel(0) && slotPanel(1) && !slotPanel(2));
}

TEST_F(SlotPanels, WarnOfALoopUnlessBypassed) {
    // A follower that modulates its own attack is the loop here. The other two slots lead nowhere
    // near their source, or have no target at all.
    addSlots({{first, target::efAttack(0)}, {second, target::wetLevel}, {second, -1}});
    EXPECT_TRUE(warns(0) && !warns(1) && !warns(2));
    automate(parameters.slots[0].bypassed, 1);
    EXPECT_FALSE(warns(0));
}

TEST_F(SlotPanels, TheTwentyFifthIsRefused) {
    // One slot is left: the first click takes it and the second is refused, with a single message.
    addSlots(Connections(23, {second, -1}));
    for (int click = 0; click < 2; ++click) {
        ui().click(addSlotButton(0));
        ui().settle();
    }
    EXPECT_EQ(connections().size(), 24u);
    EXPECT_EQ(ui().messages, Names{"No free slots are available. Clear one or more slots and try again."});

    // Closing the window under that message must be survived too; there is nothing left to check
    // afterwards.
    ui().duringNextModal = [this] { close(); };
    ui().click(addSlotButton(0));
}

TEST_F(SlotPanels, PressingAKnobPicksOutItsSlotsThroughChainsButNotCycles) {
    // Slot 2 drives the level of slot 1, which drives slot 0, which drives the wet level, so all
    // three match. Slot 3 drives itself, 4 and 5 drive each other, and 6 leads into that pair.
    // None of these gets to the knob, and the search has to end all the same.
    addSlots({{first, target::wetLevel},
              {first, target::slotLevel(0)},
              {first, target::slotLevel(1)},
              {second, target::slotLevel(3)},
              {second, target::slotLevel(5)},
              {second, target::slotLevel(4)},
              {second, target::slotLevel(4)}});
    EXPECT_EQ(filterPattern(), ".......");

    ui().click(controlOf(parameters.wetLevel));
    EXPECT_EQ(filterPattern(), "+++----");
    EXPECT_EQ(bar().sourceButtons()[0]->opacity, 255);
    // A source none of whose slots match is dimmed along with them.
    EXPECT_EQ(bar().sourceButtons()[1]->opacity, 128);

    // Using a matching slot must not end the filter that picked it out.
    ui().dragBy(slotControl(0, Role::level), {10, 0});
    ui().settle();
    EXPECT_EQ(filterPattern(), "+++----");
}

TEST_F(SlotPanels, TheFilterGivesWay) {
    addSlots({{first, target::wetLevel}, {first, target::wetLevel}, {second, target::dryLevel}});
    const Preset saved{sandbox.path("Same.kvp")};
    ASSERT_TRUE(plugin.savePreset(saved));
    ui().settle();

    // Each of these must lift the filter: another knob, a change from the host, clicks beside the
    // controls, loading a preset and aiming a slot elsewhere. The last one has to stay last, since
    // it takes slot 1 off the wet level and "++-" would no longer come up.
    const std::function<void()> actions[] = {
        [&] { ui().click(controlOf(parameters.delays[0].feedback)); },
        [&] { automate(parameters.slots[2].level, 0.9f); },
        [&] {
            ui().click({sourcePanel(0), {60, 20}});
        },
        [&] {
            ui().click({scrollArea(), {500, 50}});
        },
        [&] {
            ui().click({bar(), {600, 10}});
        },
        [&] { EXPECT_TRUE(plugin.loadPreset(saved)); },
        [&] { choose(slotControl(1, Role::target), {"Dry Pan"}); },
    };
    for (const auto& action : actions) {
        // The filter is set again each time, and the assertion makes sure that the action had
        // something to lift.
        ui().click(controlOf(parameters.wetLevel));
        ASSERT_EQ(filterPattern(), "++-");
        action();
        ui().settle();
        EXPECT_EQ(filterPattern(), "...") << "action " << &action - actions;
    }
}

TEST_F(SlotPanels, AltDragMovesTheLevelsOfOneSourceEvenAfterSorting) {
    addSlots({{second, target::dryLevel}, {second, target::wetLevel}, {first, target::wetPan}});
    EXPECT_EQ(slotsMovedWith(0), (std::vector{0, 1}));

    // Sorting puts the slots in the order of their sources and keeps the two of the second
    // follower as they were. Numbers change, so the drag has to go by the source a slot has now.
    choose(*bar().addButton(), {"Sort Slots"});
    ui().settle();
    ASSERT_EQ(connections(),
              (Connections{{first, target::wetPan}, {second, target::dryLevel}, {second, target::wetLevel}}));
    EXPECT_EQ(slotsMovedWith(0), (std::vector{0}));
    EXPECT_EQ(slotsMovedWith(2), (std::vector{1, 2}));
}

TEST_F(SlotPanels, MayVanishUnderTheirMenuOrADrag) {
    addSlots({{first, -1}});
    // The slot disappears while its target menu is open. The choice comes too late and must not
    // leave a gesture open with the host.
    ui().duringNextModal = [this] { automate(parameters.slots.numActive(), 0); };
    choose(slotControl(0, Role::target), {"Wet Level"});
    EXPECT_FALSE(host.hasOpenGestures());

    automate(parameters.slots.numActive(), 1);
    ui().press(slotControl(0, Role::level));
    ASSERT_TRUE(host.hasOpenGestures());
    // Removing the source in the middle of a drag takes the panel along. The gesture has to be
    // closed right then, as the release comes when the control no longer exists.
    automate(parameters.envelopeFollowers.numActive(), 0);
    EXPECT_FALSE(host.hasOpenGestures());
    ui().release();
}

} // namespace
} // namespace lumaris
