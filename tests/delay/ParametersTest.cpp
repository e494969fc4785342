/*
 * Holds the complete list of parameters as expected text and compares the plugin with it, index by
 * index. Small tables for a delay, a filter, an oscillator and so on are repeated and joined into
 * 705 rows in file order. Further tests check what particular stored values mean, that modulation
 * targets match their parameters, and the names shown in the editor. Since presets store values by
 * position, moving a row changes how existing files are read.
 */
#include "tests/support/delay/ProductRig.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

using namespace support;

/// A parameter's name, or the end of it, and its texts at the minimum, the default and the maximum.
struct Row {
    std::string name;
    std::string texts;
};
using Rows = std::vector<Row>;

// Appends a copy of the second list to the first, so a chain of additions reads in file order.
Rows operator+(Rows rows, const Rows& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// Repeats the members for each number, counting from 1. All members of one number come before the
// next, so "Delay 1 Pan" precedes "Delay 2 Time".
Rows sets(const std::string& name, int count, const Rows& members) {
    Rows rows;
    for (int number = 1; number <= count; ++number)
        for (const Row& member : members)
            rows.push_back({name + " " + std::to_string(number) + " " + member.name, member.texts});
    return rows;
}

// Such counts start at 0, which is also their default; the step count of an oscillator is written
// out separately because it starts at 1.
Rows numActive(const std::string& list, int maximum) {
    return {{"Num Active " + list, "0|0|" + std::to_string(maximum)}};
}

// The texts shared by many rows, in the order minimum, default, maximum.
const std::string unipolar = "0.000|0.000|1.000";
const std::string bipolar = "-1.000|0.000|1.000";
const std::string factor = "0.500|1.000|2.000";
// The default is also the maximum, so these levels can only be turned down from it.
const std::string level = "-INF dB|0.00 dB|0.00 dB";
const std::string offOn = "Off|Off|On";
const std::string enabled = "Disabled|Enabled|Enabled";
const std::string linkable = "Separate|Separate|Linked";

// Builds the rows of all six oscillators. Calling sets for them would not do, because the step
// count stands between an oscillator's own rows and its steps and carries the oscillator's name in
// the middle, as in "Num Active XLFO 1 Steps". Each oscillator takes 8 + 1 + 16 * 4 = 73 rows, 438
// in all.
Rows oscillators() {
    const Rows own{{"Frequency", "0.020 Hz|1.000 Hz|500.000 Hz"},
                   {"Frequency Offset", factor},
                   {"Balance", "0.000|0.500|1.000"},
                   {"Phase Offset", unipolar},
                   {"Glide", bipolar},
                   {"Sync Mode", "Free|Free|1/64"},
                   {"MIDI Trigger", offOn},
                   {"Snap", "No Snap|No Snap|Snap"}};
    const Rows step{{"Value", bipolar},
                    {"Glide", unipolar},
                    {"Glide function", "Linear|Linear|Sine"},
                    {"Random", "Fixed|Fixed|Random"}};
    Rows rows;
    for (int number = 1; number <= 6; ++number) {
        const std::string name = "XLFO " + std::to_string(number);
        for (const Row& row : own)
            rows.push_back({name + " " + row.name, row.texts});
        // The nested names come out as "XLFO 6 Step 16 Random".
        rows = rows + Rows{{"Num Active " + name + " Steps", "1|2|16"}} + sets(name + " Step", 16, step);
    }
    return rows;
}

/// This is the format of preset files, so it may never change.
Rows fileOrder() {
    const Rows delay{{"Time", "5.0 ms|350.0 ms|5000.0 ms"},
                     {"Offset", factor},
                     {"Sync", "Free|Free|Quarter Note"},
                     {"Feedback", "0.000|0.000|2.000"},
                     {"Cross Feedback", unipolar},
                     {"Feedback Invert", "Normal|Normal|Inverted"},
                     {"Pan", bipolar}};
    // The default frequency is the maximum, so a low-pass filter starts fully open.
    const Rows filter{{"Freq", "4.812 Hz|75615.789 Hz|75615.789 Hz"},
                      {"Pan", bipolar},
                      {"Peak", unipolar},
                      {"Characteristic", "Korvane Unara|Gentle|Clean"},
                      {"Response", "LP|LP|BP"},
                      {"Slope", "12|12|48"},
                      {"Enabled", enabled}};
    const Rows envelope{{"Hold", "0.000 sec|0.000 sec|19.000 sec"},
                        {"Delay", "0.000 sec|0.000 sec|5.000 sec"},
                        {"Threshold", "0.000|0.072|1.000"},
                        {"Triggering", "Normal Input|Normal Input|MIDI"},
                        {"Attack", "0.000 sec|0.000 sec|3.000 sec"},
                        {"Decay", "0.000 sec|0.000 sec|5.000 sec"},
                        {"Sustain", level},
                        {"Release", "0.000 sec|0.000 sec|5.000 sec"}};
    const Rows follower{{"Input", "Normal Input|Normal Input|Side Chain"},
                        {"Attack", "0.001 sec|0.001 sec|1.000 sec"},
                        {"Release", "0.050 sec|0.050 sec|5.000 sec"}};
    const Rows midiSource{{"Input", "Mod Wheel|Mod Wheel|Controller"},
                          {"Controller Number", "0|0|127"},
                          {"Response Curve", "Linear|Linear|Sine"}};
    // Source and Target begin with a placeholder entry at 0, so a real source or target is stored
    // as its index plus one.
    const Rows slot{{"Source", "< Source >|< Source >|MIDI 10"},
                    {"Level", "0.000|0.160|1.000"},
                    {"Bypassed", "Normal|Normal|Bypassed"},
                    {"Inverted", "Normal|Normal|Inverted"},
                    {"Target", "< Target >|< Target >|Slot 24 Level"}};

    // Positions count from 0. The delays take 0 to 13, Delay Freeze is 17, the first filter starts
    // at 18, the first oscillator at 49 and the first slot at 582. The old presets in the import
    // tests depend on these positions, so a change here has to be matched there.
    return sets("Delay", 2, delay) +
           Rows{{"Feedback Link", linkable},
                {"Delay Link", linkable},
                {"Delay Buffer Read Style", "Tape|Tape|Stretch"},
                {"Delay Freeze", offOn}} +
           sets("Filter", 2, filter) +
           Rows{{"Filter Routing", "Serial|Serial|Per Channel"},
                {"Input Level", "-36.000 dB|0.000 dB|36.000 dB"},
                {"Dry Level", level},
                {"Dry Pan", bipolar},
                {"Wet Level", level},
                {"Wet Pan", bipolar},
                {"Channel Mode", "Left/Right|Left/Right|Mid/Side"}} +
           numActive("XY Controllers", 4) + sets("XY Controller", 4, {{"Hor", bipolar}, {"Ver", bipolar}}) +
           numActive("XLFOs", 6) + oscillators() + numActive("EGs", 6) + sets("EG", 6, envelope) + numActive("EFs", 4) +
           sets("EF", 4, follower) + numActive("MIDI Sources", 10) + sets("MIDI Source", 10, midiSource) +
           Rows{{"Receive Midi", "Enabled|Enabled|Disabled"}} + numActive("Slots", 24) + sets("Slot", 24, slot) +
           Rows{{"Auto Mute Self-Osc", offOn},
                {"Audition Signal", "Output|Output|Side Chain"},
                {"Dry Enabled", enabled}};
}

TEST(Parameters, StandInFileOrderWithTheirRangesAndDefaults) {
    ProductRig rig;
    const Rows rows = fileOrder();
    // Stops here if the lengths differ, since the loop below uses the row's index to fetch the
    // parameter.
    ASSERT_EQ(rows.size(), 705U);
    ASSERT_EQ(rig.plugin.getParameterCount(), 705);

    for (int index = 0; const Row& row : rows) {
        const AbstractPluginParameter& p = rig.plugin.getParameter(index++);
        ASSERT_EQ(p.getName(), row.name);
        // The rig was given no settings, so the current value in the middle is the default.
        EXPECT_EQ(p.formatValue(p.getMinimum()) + "|" + p.getValueText() + "|" + p.formatValue(p.getMaximum()),
                  row.texts)
            << row.name;
        // These rows must have no help text, and all others must have one; the comparison fails in
        // either direction.
        const bool needsNoHelp =
            row.name.starts_with("Num Active") || row.name.starts_with("Slot") || row.name == "Receive Midi";
        EXPECT_EQ(p.getHelpText().empty(), needsNoHelp) << row.name;
    }
}

TEST(Parameters, StoredValuesKeepTheirMeaning) {
    const struct {
        const char* name;
        // The raw value as kept in a preset, before its curve. For a choice it is the option's
        // index: source 8 is "XY 4 Ver", because the placeholder is 0 and the eight XY axes
        // follow. For Wet Level, 0.5 means -18 dB, while for EG 1 Sustain it is a plain gain of
        // one half, -6.02 dB.
        float stored;
        const char* text;
    } cases[] = {
        {"Delay 2 Time", 0.5f, "804.2 ms"},
        {"Delay 1 Feedback", 0.751f, "1.001"},
        {"Delay 1 Cross Feedback", 0.5f, "0.160"},
        {"Delay 1 Sync", 2, "Note"},
        {"Filter 1 Pan", 1.75f, "0.500"},
        {"Filter 2 Slope", 2, "24"},
        {"Filter 1 Characteristic", 7, "Hard"},
        {"Input Level", -6, "-6.000 dB"},
        {"Wet Level", 0.5f, "-18.00 dB"},
        {"XLFO 1 Frequency", 0.8f, "50.018 Hz"},
        {"XLFO 6 Sync Mode", 5, "1"},
        {"EG 1 Hold", 0.5f, "3.040 sec"},
        {"EG 1 Attack", 0.5f, "0.300 sec"},
        {"EG 1 Sustain", 0.5f, "-6.02 dB"},
        {"EF 4 Release", 0.5f, "0.545 sec"},
        {"Slot 3 Level", 0.8f, "0.635"},
        {"Slot 1 Source", 8, "XY 4 Ver"},
        {"Slot 1 Source", 15, "EG 1"},
        {"Slot 1 Target", 19, "XLFO 1 Phase Offset"},
        {"Slot 1 Target", 79, "Input Level"},
    };
    ProductRig rig;
    for (const auto& c : cases) {
        EXPECT_EQ(rig.parameter(c.name).formatValue(c.stored), c.text) << c.name;
        // The reverse direction. Texts are rounded, so the stored value only has to come back
        // within 0.001.
        EXPECT_NEAR(rig.parameter(c.name).parseText(c.text).value(), c.stored, 1e-3f) << c.name;
    }
}

TEST(Parameters, EveryTargetIsNamedAfterTheParameterThatSetsIt) {
    ProductRig rig;
    // Slot 1 stands for all slots here; its option texts are compared with the parameters that the
    // plugin reports for each target.
    const auto& names = rig.plugin.parameters.slots[0].target.getOptionTexts();
    // The option at 0 is the placeholder, hence the offset of one. The parameter's name has only
    // to start with the option text, which leaves room for shortened texts.
    for (int index = 0; index < target::count; ++index)
        EXPECT_TRUE(rig.plugin.targetParameter(index)->getName().starts_with(names[index + 1])) << names[index + 1];
}

TEST(Parameters, TheEditorNamesDelaysByTheirChannelAndMidiSourcesByTheirInput) {
    ProductRig rig({{"MIDI Source 2 Input", "Controller"}, {"MIDI Source 2 Controller Number", "74"}});
    auto& parameters = rig.plugin.parameters;
    // The label is built from the chosen input. With Controller as input, the controller number
    // takes the place of the input's name, so source 2 reads 74.
    EXPECT_EQ(parameters.midiSources[0].getLabel(), "Mod Wheel (MS 1)");
    EXPECT_EQ(parameters.midiSources[1].getLabel(), "74 (MS 2)");
    EXPECT_EQ(parameters.delays[1].crossFeedback.getDisplayName(), "Delay R Cross Feedback");

    rig.set({{"Channel Mode", "Mid/Side"}});
    // The display names are checked after a single rendered sample, which follows the change of
    // channel mode.
    rig.render(1);
    EXPECT_EQ(parameters.delays[0].time.getDisplayName(), "Delay M Time");
    EXPECT_EQ(parameters.delays[1].pan.getDisplayName(), "Delay S Pan");
    // The name used in files and lookups stays the same in either channel mode; only the display
    // name follows it.
    EXPECT_EQ(parameters.delays[0].time.getName(), "Delay 1 Time");
}

} // namespace
} // namespace lumaris
