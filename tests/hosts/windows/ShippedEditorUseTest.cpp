/*
 * Works the editor as a user would, with clicks, drags, menus and typing at fixed points, and
 * checks what reaches the host: parameter texts, reported edits and pixels. A PlayingEditor ties a
 * plug-in to a loop player, a frame and a robot; the frame's ticks let the player catch up, so
 * audio goes on while the robot waits. Edits pile up until takeEdits() collects them, which is why
 * tests call it and ignore the answer before the step they want to observe. Many points depend on
 * the panels open at that moment, so the order of steps within a test matters.
 */
#include "delay/LumarisPlugin.h"
#include "framework/setup/PluginGlobals.h"
#include "tests/support/hosts/windows/ShippedProduct.h"
#include "tools/host/LoopPlayer.h"
#include "tools/host/windows/Robot.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

// The editor of each shipped library in a real window, worked through window messages while audio plays. The points
// are those of the Normal layout.

namespace lumaris {
namespace {

using namespace support;
using host::Point;

constexpr Point undoButton{322, 19};
constexpr Point redoButton{346, 19};
constexpr Point compareButton{376, 19};
constexpr Point copyButton{404, 19};
constexpr Point inputLevelKnob{28, 162};
constexpr Point dryLevelKnob{598, 98};
constexpr Point leftTimeDisplay{195, 52};
constexpr Point previousButton{436, 19};
constexpr Point presetButton{508, 19};
constexpr Point nextButton{581, 19};
constexpr Point firstFilterButton{378, 163};
constexpr Point filterPageCloseButton{332, 49};
constexpr Point routingSelect{438, 48};
constexpr Point channelModeSelect{299, 499};
constexpr Point resizeButton{630, 499};
// The resize button keeps its distance from the right edge: 640 - 630 and 926 - 916 are both 10.
constexpr Point wideResizeButton{916, 499};
constexpr Point midiLearnButton{60, 499};
constexpr Point midiMenuButton{106, 499};
// Holds only while there are no sources. Once a panel is open the button stands elsewhere, and the
// tests give its new place themselves.
constexpr Point addSourceButton{299, 312};
// Lies on a source's panel, so a source must have been added before this point is used.
constexpr Point firstDragButton{41, 387};
constexpr Point delayPresetsButton{315, 48};
constexpr Point leftFeedbackKnob{105, 67};
constexpr Point autoMuteToggle{435, 499};

/// How long a source or slot panel takes to slide in or out, with room to spare.
constexpr int slideMs = 500;

/// An open editor on a playing instance.
class PlayingEditor {
public:
    // The members are built in the order of their declaration: the player before the frame whose
    // ticks will drive it. The robot comes last, once the tick handler is in place, and that is
    // why it is optional.
    explicit PlayingEditor(host::Plugin& plugin)
        : plugin_(plugin), player_(plugin, {.input = stereo(noise(), noise(), 24000)}), frame_(plugin) {
        frame_.onTick.emplace_back([this] { player_.catchUp(); });
        robot_.emplace(frame_);
    }

    // Takes things down in reverse: first the robot, which works on the frame, then the tick
    // handler, which holds this object and reaches into the player.
    ~PlayingEditor() {
        robot_.reset();
        frame_.onTick.clear();
    }

    host::Robot& robot() { return *robot_; }

    /// Drags a knob up and answers its parameter's new text, once the processor has heard of the edit too: under
    /// VST 3 that comes with the next block, which on a busy machine may not have come yet.
    std::string turnUp(Point knob, int pixels, std::string_view parameter) {
        // Window coordinates grow downwards, so dragging up means a smaller y.
        robot_->drag(knob, {knob.x, knob.y - pixels});
        player_.playBlock();
        return plugin_.text(parameter);
    }

    /// Through the menu of an Add Source button, and waits until the new panel has slid into place.
    void addSource(Point button, const std::string& kind) {
        robot_->choose(button, "New " + kind);
        robot_->wait(slideMs);
    }
    host::EditorFrame& frame() { return frame_; }
    host::LoopPlayer& player() { return player_; }

    /// What the host heard since the last call, as "begin Input Level, perform Input Level, end Input Level", with
    /// repeated performs of one parameter in a row told once.
    std::string takeEdits() {
        // Indexed by the numeric value of Edit::Kind, so the order here has to follow that
        // enumeration.
        constexpr std::string_view kindNames[] = {"begin", "perform", "end", "all changed"};
        std::string told, last;
        for (const host::Edit& edit : plugin_.takeEdits()) {
            std::string line(kindNames[static_cast<int>(edit.kind)]);
            if (edit.kind != host::Edit::Kind::allChanged)
                line += " " + plugin_.parameterName(edit.parameter);
            // Leaves out a line only if it is a perform equal to the line just before. "begin A,
            // perform A, perform A, end A" loses its second perform, while "perform A, perform B,
            // perform A" stays whole. A doubled begin or end would show.
            if (line != last || edit.kind != host::Edit::Kind::perform)
                told += (told.empty() ? "" : ", ") + line;
            last = line;
        }
        return told;
    }

    /// What the editor shows now in a square around a point.
    host::Picture pixelsAround(Point centre, int radius) const {
        // A radius of 20 gives a square of 41 by 41 pixels with the point in its middle.
        return frame_.screenshot().part(centre.x - radius, centre.y - radius, 2 * radius + 1, 2 * radius + 1);
    }

private:
    host::Plugin& plugin_;
    host::LoopPlayer player_;
    host::EditorFrame frame_;
    std::optional<host::Robot> robot_;
};

class ShippedEditorInUse : public InBothFormats {
protected:
    /// Hints would cover the header and the dry and wet section, and the welcome hint would take the first click.
    ShippedEditorInUse() {
        // The editors under test live in the shipped library and not in this object, so the
        // settings have to be saved for them to take effect. The constructor runs before the test
        // body, and so before create().
        LumarisPlugin core;
        core.settings().showWelcomeHint = false;
        core.settings().showInteractiveHelp = false;
        core.globals().saveSettings();
        // The tests append file names to these folders directly, so both paths must end in a
        // separator.
        presetFolder = core.getPresetManager().rootPath();
        delayPresetFolder = core.getPresetManager(componentKind::delays).rootPath();
    }

    std::string presetFolder;
    std::string delayPresetFolder;
};
IN_BOTH_FORMATS(ShippedEditorInUse);

TEST_P(ShippedEditorInUse, KnobsTypedValuesAndTapsReachTheHostAndUndoOneStepEach) {
    const auto plugin = create();
    PlayingEditor editor(*plugin);
    host::Robot& robot = editor.robot();
    const std::string silent = plugin->text("Input Level");

    // Dragging is the one edit in this test that is framed by a begin and an end; typing and
    // tapping report a single perform.
    robot.drag(inputLevelKnob, {inputLevelKnob.x, inputLevelKnob.y - 40});
    EXPECT_EQ(editor.takeEdits(), "begin Input Level, perform Input Level, end Input Level");
    const std::string turned = plugin->text("Input Level");
    EXPECT_NE(turned, silent);

    const std::string loud = plugin->text("Dry Level");
    robot.doubleClick(dryLevelKnob);
    // Discards what the double click itself may have reported, so that the next check sees the
    // typed value alone.
    editor.takeEdits();
    robot.type("-6");
    robot.pressKey(VK_RETURN);
    EXPECT_EQ(editor.takeEdits(), "perform Dry Level");
    const std::string typed = plugin->text("Dry Level");
    // Compares just the beginning, "-6.", and leaves the decimals and the unit open.
    EXPECT_EQ(typed.substr(0, 3), "-6.");

    // Taps are presses; the first arms tap mode, the second sets the time that has passed since.
    const std::string untapped = plugin->text("Delay 1 Time");
    robot.click(leftTimeDisplay);
    robot.wait(300);
    // Clears the edits after the arming tap, so that the perform expected below can come only from
    // the second one.
    editor.takeEdits();
    robot.press(leftTimeDisplay);
    robot.release();
    EXPECT_EQ(editor.takeEdits(), "perform Delay 1 Time");
    const std::string tapped = plugin->text("Delay 1 Time");
    // Reads the leading number and ignores what follows it. A text without a number gives 0, which
    // fails the lower bound.
    const double tappedMs = std::atof(tapped.c_str());
    EXPECT_GT(tappedMs, 430) << "the second tap came at least that long after the first";
    EXPECT_LT(tappedMs, 5000) << "tap mode ends after five seconds";

    // Ends with the edit undone, so that the next undo reaches the edit before it.
    const auto undoAndRedo = [&](std::string_view name, const std::string& before, const std::string& edited) {
        robot.click(undoButton);
        EXPECT_EQ(plugin->text(name), before) << name;
        robot.click(redoButton);
        EXPECT_EQ(plugin->text(name), edited) << name;
        robot.click(undoButton);
        EXPECT_EQ(plugin->text(name), before) << name;
    };
    // Undone from the latest edit to the earliest: the tap, then the typed level, then the knob.
    // In another order the undo button would change a different parameter from the one being
    // checked.
    undoAndRedo("Delay 1 Time", untapped, tapped);
    undoAndRedo("Dry Level", loud, typed);
    undoAndRedo("Input Level", silent, turned);
}

TEST_P(ShippedEditorInUse, ComparingCopyingAndAutomationShowInTheControls) {
    const auto plugin = create();
    PlayingEditor editor(*plugin);
    host::Robot& robot = editor.robot();
    const std::string level = plugin->text("Input Level");

    const std::string turned = editor.turnUp(inputLevelKnob, 40, "Input Level");
    // The first press switches to the other state, which still has the original level; the second
    // returns to the turned one.
    robot.click(compareButton);
    EXPECT_EQ(plugin->text("Input Level"), level);
    robot.click(compareButton);
    EXPECT_EQ(plugin->text("Input Level"), turned);
    // After copying, both states hold the turned level, so this press must leave the text as it
    // is. Without the copy it would bring back the original level, as above.
    robot.click(copyButton);
    robot.click(compareButton);
    EXPECT_EQ(plugin->text("Input Level"), turned);
    editor.takeEdits();

    const host::Picture knob = editor.pixelsAround(dryLevelKnob, 20);
    plugin->set("Dry Level", "-30 dB");
    robot.wait(200);
    EXPECT_NE(editor.pixelsAround(dryLevelKnob, 20), knob);
    // A new picture to compare with, so that the second change has to show by itself. Comparing
    // with the first picture would also pass if the knob had stopped moving after the first
    // change.
    const host::Picture turnedDown = editor.pixelsAround(dryLevelKnob, 20);
    plugin->set("Dry Level", "-10 dB");
    robot.wait(200);
    EXPECT_NE(editor.pixelsAround(dryLevelKnob, 20), turnedDown);
    EXPECT_EQ(editor.takeEdits(), "") << "automation is not sent back";
}

TEST_P(ShippedEditorInUse, PresetsAreSavedChosenAndSteppedThrough) {
    const auto plugin = create();
    PlayingEditor editor(*plugin);
    host::Robot& robot = editor.robot();
    const std::string level = plugin->text("Input Level");
    const auto saveAs = [&](const std::string& name) {
        // The path is announced before the menu command that will ask for it.
        robot.popups().expect(presetFolder + name + ".kvp");
        robot.choose(presetButton, "Save As...");
        robot.wait(200);
    };

    // "Mine 2" keeps the original level and "Mine 1" the turned one. Going from the first to the
    // second by the next button must therefore restore the original, and the previous button the
    // turned level.
    saveAs("Mine 2");
    const std::string turned = editor.turnUp(inputLevelKnob, 40, "Input Level");
    saveAs("Mine 1");
    // Sets the level back by automation, so that finding the turned value again proves the preset
    // was loaded.
    plugin->set("Input Level", level);
    editor.player().playBlock(); // so that the automated value lands before the load, not after it
    robot.choose(presetButton, "Mine 1");
    EXPECT_EQ(plugin->text("Input Level"), turned);

    robot.click(nextButton);
    EXPECT_EQ(plugin->text("Input Level"), level);
    robot.click(previousButton);
    EXPECT_EQ(plugin->text("Input Level"), turned);
    robot.click(undoButton);
    EXPECT_EQ(plugin->text("Input Level"), level) << "each load is an undo step";
}

TEST_P(ShippedEditorInUse, ASectionPresetHoldsOnlyItsSectionsParameters) {
    const auto plugin = create();
    PlayingEditor editor(*plugin);
    host::Robot& robot = editor.robot();
    const std::string feedback = plugin->text("Delay 1 Feedback");

    const std::string turned = editor.turnUp(leftFeedbackKnob, 30, "Delay 1 Feedback");
    // If the knob had not moved, the comparison after loading would hold without the preset doing
    // anything.
    ASSERT_NE(turned, feedback);
    robot.popups().expect(delayPresetFolder + "Long.delays");
    robot.choose(delayPresetsButton, "Save As...");

    // Both levels change after saving. Loading must bring back the feedback, which belongs to the
    // section, and leave the input level, which does not. turnUp() also plays a block, so the
    // automated feedback is processed before the load.
    plugin->set("Delay 1 Feedback", feedback);
    const std::string level = editor.turnUp(inputLevelKnob, 40, "Input Level");
    robot.choose(delayPresetsButton, "Long");
    EXPECT_EQ(plugin->text("Delay 1 Feedback"), turned);
    EXPECT_EQ(plugin->text("Input Level"), level);
}

TEST_P(ShippedEditorInUse, FilterPageRoutingChannelModeAndLayouts) {
    const auto plugin = create();
    PlayingEditor editor(*plugin);
    host::Robot& robot = editor.robot();

    // Both filters start in the top right corner of the display, on top of each other.
    robot.click(firstFilterButton);
    robot.wait(300);
    const std::string highest = plugin->text("Filter 1 Freq");
    // Goes 100 pixels to the left and 40 up, so one gesture moves along both axes of the display.
    robot.drag({598, 164}, {498, 124});
    EXPECT_NE(plugin->text("Filter 1 Freq"), highest);
    EXPECT_EQ(plugin->text("Filter 2 Freq"), plugin->text("Filter 1 Freq")) << "the middle handle moves both";
    EXPECT_EQ(plugin->text("Filter 2 Peak"), plugin->text("Filter 1 Peak"));
    robot.click(filterPageCloseButton);
    robot.wait(400);

    // Taken after the filter page has closed, so that the difference found below comes from the
    // routing and not from the page.
    const host::Picture buttons = editor.pixelsAround(firstFilterButton, 30);
    robot.choose(routingSelect, "Parallel");
    EXPECT_EQ(plugin->text("Filter Routing"), "Parallel");
    EXPECT_NE(editor.pixelsAround(firstFilterButton, 30), buttons) << "the filter buttons move";
    robot.choose(channelModeSelect, "Mid/Side");
    EXPECT_EQ(plugin->text("Channel Mode"), "Mid/Side");

    robot.choose(resizeButton, "Wide");
    EXPECT_EQ(editor.frame().clientSize(), (host::Size{926, 510}));
    robot.choose(wideResizeButton, "Normal");
    EXPECT_EQ(editor.frame().clientSize(), (host::Size{640, 510}));
}

TEST_P(ShippedEditorInUse, TheAutoMuteCheckMarkKeepsClearOfItsCaption) {
    const auto plugin = create();
    PlayingEditor editor(*plugin);
    editor.robot().click(autoMuteToggle);
    ASSERT_EQ(plugin->text("Auto Mute Self-Osc"), "On");
    // Moves the pointer off the toggle, since its highlight could upset the colour thresholds
    // below.
    editor.robot().moveTo({280, 4});
    editor.robot().wait(500); // The highlight fades.

    // The amber mark and the white caption, column by column, over the toggle's left end.
    const host::Picture toggle = editor.pixelsAround({autoMuteToggle.x - 50, autoMuteToggle.y}, 10);
    // Picks eight bits out of a pixel: red lies at bit 16 and blue at bit 0. A pixel of 0xFFB000
    // has red 255 and blue 0 and counts as the mark; white has blue 255 and counts as the caption.
    const auto channel = [](std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); };
    // The start values stand for nothing found: -1 makes the assertion on the mark fail, and the
    // full width puts a missing caption beyond the last column.
    int markEnd = -1;
    int captionStart = toggle.width;
    // Columns run from left to right, so the last assignment leaves the rightmost column of the
    // mark.
    for (int x = 0; x < toggle.width; ++x)
        for (int y = 0; y < toggle.height; ++y) {
            const std::uint32_t pixel = toggle.pixels[static_cast<std::size_t>(y * toggle.width + x)];
            const int red = channel(pixel, 16);
            const int blue = channel(pixel, 0);
            if (red > 160 && blue < 100)
                markEnd = x;
            else if (blue > 160)
                captionStart = std::min(captionStart, x);
        }
    ASSERT_GE(markEnd, 0) << "no check mark";
    // A difference of 3 means two clear columns: a mark that ends in column 8 and a caption that
    // starts in column 11 leave 9 and 10 free.
    EXPECT_GE(captionStart - markEnd, 3);
}

TEST_P(ShippedEditorInUse, SourcesAreAddedDroppedOntoAKnobAndRemoved) {
    const auto plugin = create();
    PlayingEditor editor(*plugin);
    host::Robot& robot = editor.robot();
    editor.addSource(addSourceButton, "XY Controller");
    EXPECT_EQ(editor.takeEdits(), "perform Num Active XY Controllers");
    // Dropping a source's drag button on a knob makes a slot that joins the two. The undo that
    // follows must take back the whole slot in one step.
    robot.drag(firstDragButton, dryLevelKnob);
    robot.wait(800); // The line runs to the new slot, and the veil fades.
    EXPECT_EQ(plugin->text("Slot 1 Source"), "XY 1 Hor");
    EXPECT_EQ(plugin->text("Slot 1 Target"), "Dry Level");
    robot.click(undoButton);
    EXPECT_EQ(plugin->text("Num Active Slots"), "0");
    robot.click(redoButton);
    EXPECT_EQ(plugin->text("Num Active Slots"), "1");
    editor.takeEdits();

    // Each appears in the place of its kind, and the button moves along behind the last.
    const std::tuple<Point, const char*, const char*> additions[] = {{{164, 312}, "XLFO", "XLFOs"},
                                                                     {{368, 312}, "Envelope Generator", "EGs"},
                                                                     {{493, 312}, "Envelope Follower", "EFs"},
                                                                     {{525, 312}, "MIDI Source", "MIDI Sources"}};
    for (const auto& [button, kind, countName] : additions) {
        editor.addSource(button, kind);
        EXPECT_EQ(editor.takeEdits(), std::string("perform Num Active ") + countName);
    }

    // With all these panels open this point belongs to the MIDI source, so its count falls to 0
    // while the envelope follower stays.
    constexpr Point lastRemoveButton{597, 387};
    robot.click(lastRemoveButton);
    robot.wait(slideMs);
    EXPECT_EQ(plugin->text("Num Active MIDI Sources"), "0");
    EXPECT_EQ(plugin->text("Num Active EFs"), "1");
}

TEST_P(ShippedEditorInUse, SlotsArePickedOutByTheirTargetAndSorted) {
    const auto plugin = create();
    PlayingEditor editor(*plugin);
    host::Robot& robot = editor.robot();
    constexpr Point wetLevelKnob{598, 231};
    constexpr Point secondDragButton{59, 387};
    const auto drop = [&](Point dragButton, Point knob) {
        robot.drag(dragButton, knob);
        robot.wait(900);
    };

    editor.addSource(addSourceButton, "XY Controller");
    // The second button goes first, so that the slots start out in the wrong order: slot 1 leads
    // from vertical to the dry level, slot 2 from horizontal to the wet level.
    drop(secondDragButton, dryLevelKnob);
    drop(firstDragButton, wetLevelKnob);
    EXPECT_EQ(plugin->text("Slot 1 Source"), "XY 1 Ver");
    EXPECT_EQ(plugin->text("Slot 2 Target"), "Wet Level");

    constexpr Point slots{106, 352};
    // The reference picture for both checks: selecting a modulated knob must change it, and
    // selecting an unmodulated one must restore it exactly.
    const host::Picture unfiltered = editor.pixelsAround(slots, 20);
    robot.click(wetLevelKnob);
    EXPECT_NE(editor.pixelsAround(slots, 20), unfiltered) << "the slot on the dry level is dimmed";
    robot.click(leftFeedbackKnob);
    EXPECT_EQ(editor.pixelsAround(slots, 20), unfiltered) << "a knob that nothing modulates drops the filter";

    // Sorting swaps the two slots. Horizontal to wet becomes slot 1 and vertical to dry slot 2, so
    // each source has to keep its target.
    robot.choose({164, 312}, "Sort Slots");
    EXPECT_EQ(plugin->text("Slot 1 Source"), "XY 1 Hor");
    EXPECT_EQ(plugin->text("Slot 1 Target"), "Wet Level");
    EXPECT_EQ(plugin->text("Slot 2 Target"), "Dry Level");
}

TEST_P(ShippedEditorInUse, PadsSlotsStepsAndEnvelopesAreEditedInPlace) {
    const auto plugin = create();
    PlayingEditor editor(*plugin);
    host::Robot& robot = editor.robot();
    const auto add = [&](Point button, const std::string& kind) {
        editor.addSource(button, kind);
        editor.takeEdits();
    };
    // Answers only the edits of this drag if the earlier ones have been taken, hence the
    // takeEdits() calls before some uses.
    const auto dragBy = [&](Point from, Point distance) {
        robot.drag(from, {from.x + distance.x, from.y + distance.y});
        return editor.takeEdits();
    };

    add(addSourceButton, "XY Controller");
    constexpr Point padDot{86, 421};
    const std::string padEdits = dragBy(padDot, {25, -12});
    // One drag moves two parameters. The horizontal one may perform before the vertical one
    // begins, or both may begin first; either order is accepted, but the ends must come in one
    // order.
    EXPECT_TRUE(padEdits.starts_with("begin XY Controller 1 Hor, perform XY Controller 1 Hor, begin XY Controller 1 "
                                     "Ver") ||
                padEdits.starts_with("begin XY Controller 1 Hor, begin XY Controller 1 Ver"))
        << padEdits;
    EXPECT_TRUE(padEdits.ends_with("end XY Controller 1 Hor, end XY Controller 1 Ver")) << padEdits;
    // These exact texts follow from the dot's starting place and the distance of {25, -12}, so
    // changing either changes them too.
    EXPECT_EQ(plugin->text("XY Controller 1 Hor"), "0.400");
    EXPECT_EQ(plugin->text("XY Controller 1 Ver"), "0.235");

    robot.drag(firstDragButton, dryLevelKnob);
    robot.wait(900);
    const std::string level = plugin->text("Slot 1 Level");
    constexpr Point firstSlotLevel{106, 340};
    editor.takeEdits();
    EXPECT_EQ(dragBy(firstSlotLevel, {30, 0}), "begin Slot 1 Level, perform Slot 1 Level, end Slot 1 Level");
    EXPECT_NE(plugin->text("Slot 1 Level"), level);
    constexpr Point firstSlotRemoveButton{153, 340};
    robot.click(firstSlotRemoveButton);
    robot.wait(slideMs);
    EXPECT_EQ(plugin->text("Num Active Slots"), "0");

    // A click selects a step and slides out the step interface; a drag edits the step.
    add({149, 312}, "XLFO");
    constexpr Point firstStep{346, 430};
    robot.click(firstStep);
    robot.wait(slideMs);
    // The click only selected the step, as its value of 0.000 confirms. Anything reported so far
    // is dropped before the drag.
    editor.takeEdits();
    EXPECT_EQ(plugin->text("XLFO 1 Step 1 Value"), "0.000");
    EXPECT_EQ(dragBy(firstStep, {0, -30}),
              "begin XLFO 1 Step 1 Value, perform XLFO 1 Step 1 Value, end XLFO 1 Step 1 Value");
    EXPECT_NE(plugin->text("XLFO 1 Step 1 Value"), "0.000");

    // Every dot of a new envelope lies at its start, where Hold is on top.
    add({451, 312}, "Envelope Generator");
    constexpr Point envelopeDots{502, 402};
    EXPECT_EQ(dragBy(envelopeDots, {20, 0}), "begin EG 1 Hold, perform EG 1 Hold, end EG 1 Hold");

    constexpr Point addStepButton{351, 411};
    robot.click(addStepButton);
    // A new XLFO has two steps, so adding one gives three and undoing it leads back to two.
    EXPECT_EQ(plugin->text("Num Active XLFO 1 Steps"), "3");
    robot.click(undoButton);
    EXPECT_EQ(plugin->text("Num Active XLFO 1 Steps"), "2");
}

TEST_P(ShippedEditorInUse, ControllersAreLearnedClearedSavedAndReverted) {
    const auto plugin = create();
    PlayingEditor editor(*plugin);
    host::Robot& robot = editor.robot();
    // Sends a control change for controller 20 on the first MIDI channel. The wait lets the player
    // process it and the plug-in answer before the text is read.
    const auto turnController = [&](std::uint8_t value) {
        editor.player().send({0xB0, 20, value});
        robot.wait(200);
        return plugin->text("Dry Level");
    };
    const std::string loudest = plugin->text("Dry Level");

    robot.click(midiLearnButton);
    robot.wait(300); // The veil fades in.
    robot.click(dryLevelKnob);
    // While learning is on, the knob clicked last takes the next controller that moves. The value
    // 0 both binds controller 20 and turns the level down.
    const std::string quietest = turnController(0);
    EXPECT_NE(quietest, loudest);
    EXPECT_EQ(editor.takeEdits(), "perform Dry Level");
    // Ends learning. The binding has to survive, so 127 brings the level back to the top.
    robot.click(midiLearnButton);
    EXPECT_EQ(turnController(127), loudest);

    // Saving comes before clearing, because Revert goes back to what was saved. The level is at
    // its loudest here, so a controller without a binding leaves it there, and after Revert the
    // same message turns it down again.
    robot.choose(midiMenuButton, "Save");
    robot.choose(midiMenuButton, "Clear > 20: Dry Level");
    EXPECT_EQ(turnController(0), loudest);
    robot.choose(midiMenuButton, "Revert");
    EXPECT_EQ(turnController(0), quietest);
}

TEST_P(ShippedEditorInUse, TwoOpenEditorsKeepToTheirOwnInstances) {
    const auto first = create();
    const auto second = create();
    PlayingEditor one(*first);
    PlayingEditor other(*second);
    // Serves as the reference for both editors, as they show the same layout and start from equal
    // values.
    const host::Picture untouched = other.pixelsAround(inputLevelKnob, 20);
    const std::string level = second->text("Input Level");

    one.robot().drag(inputLevelKnob, {inputLevelKnob.x, inputLevelKnob.y - 40});
    // Compares twice, which brings the first instance back to its turned state while exercising
    // state that must not leak into the second.
    one.robot().click(compareButton);
    one.robot().click(compareButton);
    EXPECT_NE(first->text("Input Level"), level);
    EXPECT_NE(one.pixelsAround(inputLevelKnob, 20), untouched);
    EXPECT_EQ(other.pixelsAround(inputLevelKnob, 20), untouched);
    EXPECT_EQ(second->text("Input Level"), level);
    EXPECT_EQ(other.takeEdits(), "");

    // The second instance has no edit of its own, so its undo button must not reach the first
    // one's.
    other.robot().click(undoButton);
    EXPECT_NE(first->text("Input Level"), level) << "each has its own history";
}

} // namespace
} // namespace lumaris
