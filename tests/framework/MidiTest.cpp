/*
 * Sends raw MIDI bytes into a test plugin and checks the effects: the calls a listener hears, the
 * parameters that bound controllers move, the presets that program changes load, and the stored
 * controller map. The listener writes its calls down as text, so the outcome of one message can be
 * compared with one string. Learning, channel, bindings and bank persist from message to message,
 * so the steps of a test build on each other.
 */
#include "base/MidiListener.h"
#include "base/Text.h"
#include "base/files/Files.h"
#include "framework/midi/MidiControllerMap.h"
#include "framework/midi/MidiVirtualPluginParameter.h"
#include "framework/presets/PresetManager.h"
#include "tests/support/base/Sandbox.h"
#include "tests/support/framework/TestPlugin.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

struct HeardMidi final : MidiListener {
    void channelPressure(float value) override { record("pressure", 0, value); }
    void polyPressure(int note, float value) override { record("poly", note, value); }
    void controlChange(int number, int, float value) override { record("control", number, value); }
    void modWheel(float value) override { record("wheel", 0, value); }
    void noteOff(int note, float velocity) override { record("off", note, velocity); }
    void noteOn(int note, float velocity) override { record("on", note, velocity); }
    void pitchBend(float value) override { record("bend", 0, value); }

    void record(const std::string& what, int number, float value) {
        // Checked on every call, so the sweep over arbitrary bytes needs no expected texts. Values
        // below zero are allowed for the pitch bend, which runs from -0.5 to 0.5.
        EXPECT_TRUE(number >= 0 && number <= 127 && value >= -0.5f && value <= 1) << what << number << ' ' << value;
        text += what + ' ' + std::to_string(number) + ' ' + formatFloat(value, "%.5g") + ';';
    }

    std::string text;
};

class Midi : public testing::Test {
protected:
    // Runs once all members are built, so heard is complete here although it is declared after the
    // plugin.
    Midi() { plugin.eventReceiver().addListener(heard); }

    std::string hear(int status, int data1, int data2) {
        heard.text.clear();
        plugin.receiveMidi(status, data1, data2);
        return heard.text;
    }

    support::Sandbox sandbox;
    support::TestPlugin plugin;
    HeardMidi heard;
    MidiControllerMap& map = plugin.midiControllerMap();
};

TEST_F(Midi, MessagesAreDecodedAndScaled) {
    // Data bytes are divided by 127, so a velocity of 100 gives 0.7874, and a note on with
    // velocity 0 counts as a note off. A bend joins two 7-bit halves, low one first: 0 and 64 make
    // 8192, and 8192 / 16383 - 0.5 leaves 3.0518e-05, so the centre is not quite zero. Controllers
    // 0 and 32 select the bank and are not passed on.
    const struct {
        int status, data1, data2;
        const char* heard;
    } cases[] = {
        {0x90, 60, 100, "on 60 0.7874;"},
        {0x9F, 60, 0, "off 60 0;"},
        {0x83, 61, 127, "off 61 1;"},
        {0xA0, 62, 127, "poly 62 1;"},
        {0xB0, 7, 127, "control 7 1;"},
        {0xB0, 1, 127, "control 1 1;wheel 0 1;"},
        {0xB0, 123, 0, "off 0 0;"},
        {0xB0, 0, 1, ""},
        {0xB0, 32, 1, ""},
        {0xD0, 127, 255, "pressure 0 1;"},
        {0xE0, 0, 0, "bend 0 -0.5;"},
        {0xE0, 0, 64, "bend 0 3.0518e-05;"},
        {0xE0, 127, 127, "bend 0 0.5;"},
        {0xF8, 0, 0, ""},
        {0x45, 60, 100, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hear(c.status, c.data1, c.data2), c.heard) << c.status;
}

TEST_F(Midi, NoThreeBytesDoHarmEvenWhileLearning) {
    plugin.eventReceiver().setMidiLearnParameter(plugin.level.getIndex());
    for (int status = 0; status < 256; ++status)
        for (int data1 = 0; data1 < 256; ++data1)
            for (const int data2 : {0, 127, 128, 255})
                hear(status, data1, data2);
    // Learning stayed on throughout, so the last valid controller of the sweep holds the binding;
    // numbers from 128 up must not have replaced it.
    EXPECT_EQ(map.controllerOf(plugin.level.getIndex()), 127);
}

TEST_F(Midi, CanBeLimitedToOneChannelOrSwitchedOff) {
    // Channels count from 1 here but from 0 in the status byte, so channel 3 is heard as 0x92.
    dynamic_cast<DefaultEventReceiver&>(plugin.eventReceiver()).setChannel(3);
    EXPECT_EQ(hear(0x90, 60, 127), "");
    EXPECT_EQ(hear(0x92, 60, 127), "on 60 1;");

    plugin.receiveMidiSwitch.setTypedValue(GenericPlugin::MidiState::disabled);
    // Rendering a frame lets the changed switch take effect before the next message.
    plugin.render(1);
    EXPECT_EQ(hear(0x92, 60, 127), "");
}

TEST_F(Midi, TheLastControllerMovedWhileLearningWins) {
    support::NoticeLog notices(plugin);
    plugin.eventReceiver().setMidiLearnParameter(plugin.mode.getIndex());
    hear(0xB0, 7, 127);
    EXPECT_EQ(plugin.mode.getValue(), 4);
    EXPECT_EQ(notices.take(), "host 1, editor 1, editor MIDI");

    // Controller 8 takes the binding over from 7 and moves the mode to 0. That is why the full
    // turn of 7 below changes nothing, while 96 / 127 of the four steps on 8 comes to 3.
    hear(0xB0, 8, 0);
    plugin.eventReceiver().setMidiLearnParameter(-1);
    hear(0xB0, 7, 127);
    EXPECT_EQ(plugin.mode.getValue(), 0);
    hear(0xB0, 8, 96);
    EXPECT_EQ(plugin.mode.getValue(), 3);
}

TEST_F(Midi, BindingsThatNameNoParameterAreIgnored) {
    for (const int entry : {plugin.getParameterCount(), MidiVirtualPluginParameter::firstIndex, -7}) {
        map.assign(7, entry);
        hear(0xB0, 7, 127);
        EXPECT_FALSE(plugin.currentPreset().isModified()) << entry;
    }
}

TEST_F(Midi, AGroupKeepsItsSpreadThroughTheEndOfTheRange) {
    FloatPluginParameter low(plugin, "Low"), high(plugin, "High");
    low.setValue(0.2f);
    high.setValue(0.6f);
    MidiMultiVirtualPluginParameter both(plugin, "Both");
    // Adding high twice must not count it twice, neither in the position of the group nor in its
    // moves.
    for (auto* member : {&low, &high, &high})
        both.addParameter(*member);

    // The group starts midway between 0.2 and 0.6, at 0.4, so moving to 0.5 adds 0.1 to both. At
    // 0.9 high would be 1.1 and stops at 1.0, yet going back restores 0.7, so the distance must be
    // remembered rather than read from the clamped values.
    for (const auto& [position, lowValue, highValue] :
         {std::tuple{0.5f, 0.3f, 0.7f}, {0.9f, 0.7f, 1.0f}, {0.5f, 0.3f, 0.7f}}) {
        plugin.setParameterFromMidi(0x100000, position);
        EXPECT_NEAR(low.getValue(), lowValue, 1e-6);
        EXPECT_NEAR(high.getValue(), highValue, 1e-6);
    }
}

TEST_F(Midi, ProgramChangesLoadFromTheSelectedBank) {
    // Names of three digits sort the same as text and as numbers, so program 0 of the first bank
    // is 100.
    for (int i = 100; i < 232; ++i)
        support::putFile(sandbox.path(std::to_string(i) + ".kvp"), support::presetFile("Test", 5, {}));
    plugin.getPresetManager().rescan(sandbox.path());

    hear(0xC0, 5, 0);
    EXPECT_EQ(plugin.currentPreset().name(), "105");
    hear(0xC0, 0x80, 0);
    EXPECT_EQ(plugin.currentPreset().name(), "105") << "a data byte above 127 is no program";
    // A bank holds 128 programs: bank 1, program 2 is entry 130, the file named 230. Controller 0
    // then adds 128 banks per step, making bank 129, which lies far beyond the 132 files.
    hear(0xB0, 32, 1);
    hear(0xC0, 2, 0);
    EXPECT_EQ(plugin.currentPreset().name(), "230");
    hear(0xB0, 0, 1);
    hear(0xC0, 0, 0);
    EXPECT_EQ(plugin.currentPreset().name(), "230") << "there is no bank 129";
}

TEST_F(Midi, TheMapFileHoldsAllControllersOrIsRefused) {
    createDirectories(sandbox.path());
    const std::string path = sandbox.path("Map.kvm");
    map.assign(1, 0x0201);
    ASSERT_TRUE(map.write(path));

    // Four letters, a four-byte number and 128 entries of four bytes, low byte first, make 8 + 128
    // * 4 = 520 bytes. An unbound controller is -1, hence the fill of 255; controller 1 holds
    // 0x0201 as 1, 2, 0, 0.
    Bytes file{'K', 'V', 'C', 'M', 1, 0, 0, 0, 255, 255, 255, 255, 1, 2, 0, 0};
    file.resize(520, 255);
    EXPECT_EQ(readFile(path), file);

    // Starting from an empty map, the checks for -1 below show that a refused file leaves no
    // entries behind, not even those that could be read.
    map.clear();
    for (const int size : {0, 8, 408, 519}) {
        support::putFile(path, std::span(file).first(size));
        EXPECT_FALSE(map.loadFile(path));
    }
    file[0] = 'X';
    support::putFile(path, file);
    EXPECT_FALSE(map.loadFile(path));
    EXPECT_EQ(map.parameterOf(1), -1);
    EXPECT_EQ(map.parameterOf(127), -1);

    file[0] = 'K';
    file[4] = 2;
    support::putFile(path, file);
    EXPECT_TRUE(map.loadFile(path));
    EXPECT_EQ(map.parameterOf(1), 0x0201);

    support::makeReadOnly(path);
    // Makes the map differ from the file, so a write that got through would show in the bytes.
    map.assign(2, 3);
    EXPECT_FALSE(map.write(path));
    EXPECT_EQ(readFile(path), file);
}

} // namespace
} // namespace lumaris
