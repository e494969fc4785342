/*
 * Checks the undo history and the comparison of two states on a live plugin. The fixture records
 * the initial state, with a level of 0.25, before it sets up the comparison. An edit changes the
 * level and then pushes, so an entry holds the state after its edit and undo returns to the entry
 * before.
 */
#include "tests/support/base/Sandbox.h"
#include "tests/support/framework/TestPlugin.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

class Undo : public testing::Test {
protected:
    Undo() {
        history.pushInitialState();
        compare.initialize();
    }

    void edit(float level) {
        plugin.level.setValue(level);
        history.push();
    }

    float level() const { return plugin.level.getValue(); }

    support::Sandbox sandbox;
    support::TestPlugin plugin;
    UndoHistory& history = plugin.undoHistory();
    CompareStates& compare = plugin.compareStates();
};

TEST_F(Undo, StepsBackAndForthUntilAnEditDropsTheRedo) {
    edit(0.5f);
    // A second initial state is ignored. If it were recorded, undo would meet 0.5 twice.
    history.pushInitialState();
    edit(0.75f);

    for (const float expected : {0.5f, 0.25f, 0.25f}) {
        history.undo();
        EXPECT_EQ(level(), expected);
    }
    EXPECT_FALSE(plugin.currentPreset().isModified());

    history.redo();
    EXPECT_EQ(level(), 0.5f);
    // Drops the 0.75 that could still be redone, so the next redo changes nothing.
    edit(1);
    history.redo();
    EXPECT_EQ(level(), 1);
}

TEST_F(Undo, StopsAtTheOldestStateOfAFullRing) {
    for (int i = 1; i <= 150; ++i)
        edit(static_cast<float>(i) / 256);
    // The ring holds 100 states, here edits 51 to 150, and further steps stay at its ends.
    // Fractions of 256 are exact in a float, so they can be compared for equality.
    for (int i = 0; i < 150; ++i)
        history.undo();
    EXPECT_EQ(level(), 51.0f / 256);
    for (int i = 0; i < 150; ++i)
        history.redo();
    EXPECT_EQ(level(), 150.0f / 256);
}

TEST_F(Undo, RecordsValuesThatTheHostHasNotHandedBackYet) {
    // The plugin still has 0.25 when this is pushed. The pending value replaces it in the entry,
    // so redo leads to 0.5.
    const UndoHistory::PendingValue pending[] = {{plugin.level.getIndex(), 0.5f}};
    history.push(pending);
    history.undo();
    history.redo();
    EXPECT_EQ(level(), 0.5f);
}

TEST_F(Undo, AnnouncesThePresetOnlyIfItIsAnotherOne) {
    edit(0.5f);
    plugin.currentPreset().set({.name = "Dub", .path = "C:\\Dub.kvp"});
    edit(0.75f);

    support::NoticeLog notices(plugin);
    // The first undo goes from Dub back to the unnamed preset. The second stays within the unnamed
    // one and only announces the values.
    history.undo();
    EXPECT_EQ(notices.take(), "host -1, editor -1, host preset, editor preset");
    EXPECT_EQ(plugin.currentPreset().name(), "");
    history.undo();
    EXPECT_EQ(notices.take(), "host -1, editor -1");
}

TEST_F(Undo, EachSideOfTheComparisonKeepsItsEditsUntilOneIsCopied) {
    edit(0.5f);
    compare.switchToOther();
    EXPECT_EQ(level(), 0.25f);
    edit(0.75f);
    // Has no effect once both sides exist; otherwise the 0.5 of the first side would be lost.
    compare.initialize();
    compare.switchToOther();
    EXPECT_EQ(level(), 0.5f);
    compare.switchToOther();
    EXPECT_EQ(level(), 0.75f);

    compare.markChanged();
    // Overwrites the 0.5 on the other side with 0.75 and makes both sides equal, which clears the
    // mark.
    compare.copyToOther();
    EXPECT_FALSE(compare.isChanged());
    compare.switchToOther();
    EXPECT_EQ(level(), 0.75f);
}

TEST_F(Undo, ReturnsToTheSideThatAStateWasTakenOn) {
    compare.switchToOther();
    edit(0.75f);
    compare.switchToOther();
    // Records the first side as the latest state, so the undo below has to change sides as well as
    // values.
    history.push();

    history.undo();
    EXPECT_EQ(compare.currentSlot(), 1);
    EXPECT_EQ(level(), 0.75f);
    EXPECT_TRUE(compare.isChanged());
}

} // namespace
} // namespace lumaris
