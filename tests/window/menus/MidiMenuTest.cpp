/*
 * Works the MIDI menu and the learn button and checks the controller map and the light that answer
 * them. Controller events are queued on the plugin and take effect in the next rendered block, so
 * the tests alternate between clicking in the window and rendering.
 */
#include "framework/midi/MidiControllerMap.h"
#include "gui/widgets/labels/Light.h"
#include "tests/support/window/WindowTest.h"

namespace lumaris {
namespace {

using Lines = std::vector<std::string>;

class MidiCommands : public support::WindowTest {
protected:
    Lines menu() { return menuOf(button(HeaderButton::midiMenu)); }
    void pick(Lines captions) { choose(button(HeaderButton::midiMenu), std::move(captions)); }

    // 0xB0 is a control change on the first MIDI channel, sent here with the highest value, 127.
    void moveController(std::uint8_t controller) {
        plugin.queueMidiEvent({0xB0, controller, 127});
        render(16);
    }

    MidiControllerMap& map = plugin.midiControllerMap();
};

TEST_F(MidiCommands, ListClearSaveAndRevertTheControllerMap) {
    const Lines unassigned{"Disable MIDI", "-", "Clear [off]", "Revert", "Save"};
    EXPECT_EQ(menu(), unassigned);

    map.assign(1, parameters.filterLinkFreq.getIndex());
    map.assign(7, parameters.wetLevel.getIndex());
    map.assign(74, parameters.inputLevel.getIndex());
    pick({"Save"});
    const Lines saved = menu();
    EXPECT_EQ(saved, (Lines{"Disable MIDI", "-", "Clear", "Clear/74: Input Level", "Clear/7: Wet Level",
                            "Clear/1: Filter Link Freq", "Clear/-", "Clear/Clear All", "Revert", "Save"}));

    // Controller 7 is cleared alone and then the rest, so the revert has to bring back all three
    // from the saved map.
    pick({"Clear", "7: Wet Level"});
    EXPECT_EQ(map.parameterOf(7), -1);
    EXPECT_EQ(map.parameterOf(74), parameters.inputLevel.getIndex());
    pick({"Clear", "Clear All"});
    EXPECT_EQ(menu(), unassigned);
    pick({"Revert"});
    EXPECT_EQ(menu(), saved);
}

TEST_F(MidiCommands, SwitchMidiOffAndWithItTheLight) {
    const gui::Light& light = *all<gui::Light>().front();
    // Settles first so that an earlier flash has died away, and only then sends the controller.
    // Otherwise a light left on would pass for a new flash.
    const auto flashes = [&] {
        ui().settle();
        EXPECT_FALSE(light.on);
        moveController(7);
        ui().advance(100);
        return light.on.get();
    };
    EXPECT_TRUE(flashes());

    pick({"Disable MIDI"});
    EXPECT_EQ(menu().front(), "Disable MIDI") << "until a block has applied it";
    render(16);
    EXPECT_FALSE(flashes());

    pick({"Enable MIDI"});
    render(16);
    EXPECT_TRUE(flashes());
}

TEST_F(MidiCommands, LearningEndsWhenTheEditorCloses) {
    ui().click(button(HeaderButton::midiLearn));
    ui().settle();
    ui().click(controlOf(parameters.inputLevel));
    moveController(7);
    close();
    // Were learning still active after closing, the map would take 8 in place of 7.
    moveController(8);
    EXPECT_EQ(map.controllerOf(parameters.inputLevel.getIndex()), 7);
}

TEST_F(MidiCommands, AClickOnTheFadingOverlayLearnsNothing) {
    ui().click(button(HeaderButton::midiLearn));
    ui().settle();
    ui().click(button(HeaderButton::midiLearn));
    // Nothing settles between the two clicks, so the overlay is still fading when this one lands.
    ui().click(controlOf(parameters.inputLevel));
    moveController(7);
    EXPECT_EQ(map.parameterOf(7), -1);
}

} // namespace
} // namespace lumaris
