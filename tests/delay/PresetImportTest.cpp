/*
 * Builds preset files of four earlier versions as arrays of floats, loads them and checks what
 * they become in today's parameters and slots. The fixture prepares one OldPreset per version; a
 * test overwrites some positions, and load sends the bytes through a real file into one plugin.
 * Results are compared as parameter texts and as slots with source, target and amount. The last
 * tests feed damaged, impossible and random contents, which must be refused or still give finite
 * sound.
 */
#include "audio/modulation/ModulationSlot.h"
#include "base/ValueCurves.h"
#include "delay/LumarisPlugin.h"
#include "framework/modulation/ModMatrixParamController.h"
#include "framework/presets/Preset.h"
#include "tests/support/base/Sandbox.h"
#include "tests/support/framework/TestPlugin.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace lumaris {
namespace {

using MidiInput = MidiModSource::MidiInput;

// Stands for no source or no target. It is written as 0, because setSlots adds one.
constexpr int none = -1;
/// A Level of one half.
constexpr float plainAmount = 0.16f;

// Sources and targets count from 0. The amount is the value after the Level curve, not the stored
// one.
struct Slot {
    int source;
    int target;
    float amount = plainAmount;
};

/// An old file in the making, all zeros to begin with.
struct OldPreset {
    const char* tag;
    int version;
    // The index in values at which the first slot begins.
    int firstSlot;
    std::vector<float> values;

    // Overwrites values from a position onwards and leaves the rest alone. Nothing extends the
    // array, so the run has to fit.
    void set(int position, std::initializer_list<float> run) { std::ranges::copy(run, values.begin() + position); }

    /// In the file's own numbering.
    void setSlots(const std::vector<Slot>& slots) {
        // A slot takes five values: source, level, bypassed, inverted and target. The level goes
        // through the inverse curve, so an amount of 0.16 is stored as 0.5. Slots beyond the given
        // list keep what they held, which matters when a test calls this repeatedly.
        for (int position = firstSlot; const Slot& slot : slots) {
            set(position, {slot.source + 1.0f, signedTableCurveInverse(slot.amount), 0, 0, slot.target + 1.0f});
            position += 5;
        }
    }

    Bytes bytes() const { return support::presetFile(tag, version, values); }
};

class PresetImport : public testing::Test {
protected:
    // Version 4 has the same number of values as the current parameter list, so it starts from the
    // defaults. Version 3 is the same list without position 17, Delay Freeze, which moves
    // everything behind it one place forward; its slots therefore start at 581 instead of 582.
    PresetImport() {
        for (int index = 0; index < plugin.getParameterCount(); ++index)
            version4.values.push_back(plugin.getParameter(index).getDefaultValue());
        version3.values = version4.values;
        version3.values.erase(version3.values.begin() + 17);
    }

    // Each call overwrites the same file and loads it into the same plugin, so one load starts
    // from the state the previous one left.
    bool load(const Bytes& file) {
        support::putFile(sandbox.path("Old.kvp"), file);
        return plugin.loadPreset(Preset(sandbox.path("Old.kvp")));
    }

    // Compares the imported slots in order. The count must match exactly, so a twin too many or a
    // lost slot fails before any index is used.
    void expectSlots(const std::vector<Slot>& expected) {
        const auto& slots = plugin.slotController();
        ASSERT_EQ(p.slots.activeCount(), std::ssize(expected));
        for (int slot = 0; slot < std::ssize(expected); ++slot) {
            EXPECT_EQ(slots.getSource(slot), expected[slot].source) << "slot " << slot;
            EXPECT_EQ(slots.getTarget(slot), expected[slot].target) << "slot " << slot;
            EXPECT_NEAR(slots.getAmount(slot), expected[slot].amount, 1e-5) << "slot " << slot;
        }
    }

    void expectTexts(std::initializer_list<std::pair<const AbstractPluginParameter&, const char*>> expected) {
        for (const auto& [parameter, text] : expected)
            EXPECT_EQ(parameter.getValueText(), text) << parameter.getName();
    }

    // Processes one block of 256 samples in place, the outputs overwriting the inputs, and reports
    // whether the left channel holds no NaN or infinity.
    bool soundIsFinite() {
        std::vector left(256, 0.5f), right = left;
        const float* const inputs[] = {left.data(), right.data()};
        float* const outputs[] = {left.data(), right.data()};
        plugin.process({.inputs = inputs, .outputs = outputs, .samples = 256});
        return std::ranges::all_of(left, [](float sample) { return std::isfinite(sample); });
    }

    // Declared before the plugin, so the sandbox is already in place when the plugin is built and
    // goes away after it.
    support::Sandbox sandbox;
    LumarisPlugin plugin;
    // Refers into the plugin and so has to be declared after it.
    LumarisParameters& p = plugin.parameters;
    // The slots start at 45, and 21 of them with five values each fill the file to its end at 150.
    OldPreset version1{"KDel", 1, 45, std::vector<float>(150)};
    // Here 24 slots run from 56 to 175, and four more switches follow at 176 to 179.
    OldPreset version2{"KLum", 2, 56, std::vector<float>(180)};
    OldPreset version3{"KLms", 3, 581, {}};
    OldPreset version4{"KLms", 4, 582, {}};
};

TEST_F(PresetImport, Version1SharesOutItsFeedbackAndRescalesItsTimes) {
    // One feedback value and a balance become two feedbacks. A balance of 0.5 leaves delay 2 at
    // 0.8 and halves delay 1 to 0.4; the cross feedback of 0.6 with a balance of -0.5 keeps delay
    // 1 at 0.6 and halves delay 2 to 0.3.
    version1.set(0, {0, 1, 2, 1, -1, 3, /*link*/ 1, 0, 2, /*feedback*/ 0.8f, 0.5f, 0.6f, -0.5f});
    version1.set(13, {6, 1, -0.25f, 0, 0.75f});
    version1.set(25, {0, 3.5f, 0.5f, 3, 2, 3, 1});
    version1.set(44, {1});
    // Set away from the Left/Right expected below, so the load itself has to put it back.
    p.channelMode.setTypedValue(channelModes::midSide);
    ASSERT_TRUE(load(version1.bytes()));

    EXPECT_FLOAT_EQ(p.delays[0].feedback.getValue(), 0.4f);
    EXPECT_FLOAT_EQ(p.delays[1].feedback.getValue(), 0.8f);
    EXPECT_FLOAT_EQ(p.delays[0].crossFeedback.getValue(), 0.6f);
    EXPECT_FLOAT_EQ(p.delays[1].crossFeedback.getValue(), 0.3f);
    // For this parameter 1 means Disabled.
    EXPECT_EQ(p.receiveMidi.getValue(), 1);
    expectTexts({{p.delays[0].time, "25.0 ms"},
                 {p.delays[1].time, "2500.0 ms"},
                 {p.delays[1].offset, "0.500"},
                 {p.delays[1].sync, "Half Note"},
                 {p.delays[0].pan, "-1.000"},
                 {p.delays[1].pan, "1.000"},
                 {p.delayLink, "Linked"},
                 {p.filterRouting, "Per Channel"},
                 {p.inputLevel, "6.000 dB"},
                 {p.wetPan, "0.750"},
                 {p.filters[1].characteristic, "Tube"},
                 {p.filters[1].slope, "48"},
                 {p.channelMode, "Left/Right"},
                 {p.xlfos.numActive(), "0"},
                 {p.midiSources.numActive(), "0"}});
}

TEST_F(PresetImport, Version1SlotsAreRenumberedAndFeedbackSlotsTwinned) {
    constexpr int secondLfo = 1, modWheel = 3;
    // The empty slot disappears and the oscillator's slots come first. The second LFO is the only
    // one in use, so it becomes oscillator 1. Feedback now exists per delay and gets a twin slot
    // for delay 2, while the balance has no counterpart and is left without a target. The slot
    // aimed at the level of old slot 2 follows it to new slot 0 and is doubled as well, to reach
    // the twin in slot 1.
    version1.setSlots({{modWheel, /*filter 1 pan*/ 9},
                       {none, none},
                       {secondLfo, /*feedback*/ 4},
                       {modWheel, /*the amount of the slot above*/ 21 + 2},
                       {secondLfo, /*feedback balance*/ 5}});
    ASSERT_TRUE(load(version1.bytes()));

    EXPECT_EQ(p.xlfos.activeCount(), 1);
    EXPECT_EQ(p.midiSources.activeCount(), 1);
    EXPECT_EQ(p.midiSources[0].input.getTypedValue(), MidiInput::ModWheel);
    expectSlots({{source::xlfo(0), target::delayFeedback(0)},
                 {source::xlfo(0), target::delayFeedback(1)},
                 {source::xlfo(0), none},
                 {source::midi(0), target::filterPan(0), plainAmount * 10 / 7},
                 {source::midi(0), target::slotLevel(0)},
                 {source::midi(0), target::slotLevel(1)}});
}

TEST_F(PresetImport, TwinsThatFindNoFreeSlotAreLeftOut) {
    // All 21 slots would need a twin, but only 24 slots exist, so three twins fit.
    version1.setSlots(std::vector<Slot>(21, {0, /*cross feedback*/ 6}));
    ASSERT_TRUE(load(version1.bytes()));

    std::vector<Slot> expected(21, {source::xlfo(0), target::delayCrossFeedback(0)});
    expected.resize(24, {source::xlfo(0), target::delayCrossFeedback(1)});
    expectSlots(expected);
}

TEST_F(PresetImport, Version2KeepsItsEnvelopeAndItsLastSwitches) {
    // The stored 0.5 reads 808.4 ms here, whereas today it means 804.2 ms, because the old range
    // starts at 10 ms instead of 5 ms.
    version2.set(0, {0.5f, 0, 0, 0.25f, 0.75f, -0.5f});
    version2.set(12, {1, 0, 1});
    version2.set(29, {1, -6});
    version2.set(49, {0.5f, /*MIDI*/ 1, 1, 0, 0.5f, 1});
    // The second slot moves a setting of the envelope that the first one uses, so both must end up
    // at the same envelope, now number 1.
    version2.setSlots({{/*envelope*/ 2, /*delay 2 pan*/ 9}, {/*aftertouch*/ 6, /*its release*/ 21}});
    version2.set(176, {0, 1, 1, 0});
    ASSERT_TRUE(load(version2.bytes()));

    EXPECT_EQ(p.delays[0].crossFeedback.getValue(), 0.75f);
    const EGParameterSet& envelope = p.envelopeGenerators[0];
    expectTexts({{p.delays[0].time, "808.4 ms"},
                 {p.delays[1].time, "10.0 ms"},
                 {p.delays[0].pan, "-0.500"},
                 {p.feedbackLink, "Linked"},
                 {p.readStyle, "Stretch"},
                 {p.filterRouting, "Parallel"},
                 {p.inputLevel, "-6.000 dB"},
                 {p.envelopeGenerators.numActive(), "1"},
                 {envelope.triggering, "MIDI"},
                 {envelope.attack, "3.000 sec"},
                 {envelope.release, "5.000 sec"},
                 {p.midiSources[0].input, "Aftertouch"},
                 {p.delays[1].feedbackInvert, "Inverted"},
                 {p.autoMute, "On"},
                 {p.dryEnabled, "Enabled"}});
    expectSlots({{source::envelopeGenerator(0), target::delayPan(1)}, {source::midi(0), target::egRelease(0)}});
}

TEST_F(PresetImport, LfosBecomeTwoStepOscillators) {
    const struct {
        // Waveform and sync mode are stored as numbers. Sync modes 1 to 3 all become a division of
        // 1/4 and differ in the rate factor of 1, 0.667 or 1.5. The last row has numbers that name
        // no waveform or mode, and gives the same result as the first row.
        float waveform, syncMode;
        const char *glide, *firstStep, *curve, *random, *division, *rateFactor;
    } cases[] = {
        {0, 0, "1.000", "-1.000", "Linear", "Fixed", "Free", "1.000"},
        {1, 1, "0.000", "0.000", "Linear", "Fixed", "1/4", "1.000"},
        {2, 2, "1.000", "-1.000", "Sine", "Fixed", "1/4", "0.667"},
        {3, 3, "1.000", "-1.000", "Linear", "Random", "1/4", "1.500"},
        {4, 0, "0.000", "-1.000", "Linear", "Random", "Free", "1.000"},
        {1e30f, NAN, "1.000", "-1.000", "Linear", "Fixed", "Free", "1.000"},
    };
    // A slot has to use the second LFO for it to be taken over; as the only one in use it arrives
    // as oscillator 1.
    version2.setSlots({{/*second LFO*/ 1, 0}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waveform);
        version2.set(42, {0.375f, c.waveform, 0.25f, 6, c.syncMode, 1});
        ASSERT_TRUE(load(version2.bytes()));

        const XLFOParameterSet& xlfo = p.xlfos[0];
        EXPECT_EQ(xlfo.frequency.getValue(), 0.375f);
        expectTexts({{xlfo.glide, c.glide},
                     {xlfo.steps[0].value, c.firstStep},
                     {xlfo.steps[1].value, "1.000"},
                     {xlfo.steps[1].glideFunction, c.curve},
                     {xlfo.steps[1].random, c.random},
                     {xlfo.syncMode, c.division},
                     {xlfo.frequencyOffset, c.rateFactor},
                     {xlfo.balance, "0.250"},
                     {xlfo.midiTrigger, "On"}});
    }
}

TEST_F(PresetImport, MidiDepthsAreCorrectedByInputAndTarget) {
    constexpr int pitchBend = 3, velocity = 5, aftertouch = 6, keyTrack = 7;
    constexpr int time = 0, feedback = 2, pan = 4, filterPan = 11, ownAmount = 27;
    const struct {
        int source, target;
        // The imported amount divided by the old one: velocity on the delay time turns 0.16 into
        // 0.08. The same input has different factors on different targets, so neither alone
        // determines the correction.
        float factor;
    } cases[] = {{velocity, time, 0.5f},
                 {velocity, feedback, 1},
                 {velocity, filterPan, 5.0f / 14},
                 {pitchBend, pan, 0.5f},
                 {pitchBend, time, 1},
                 {aftertouch, filterPan, 1},
                 {keyTrack, pan, 2.5210085f},
                 {keyTrack, feedback, 1.5126051f},
                 {velocity, ownAmount, 1}};
    for (const auto& c : cases) {
        // Rewrites the one slot from plainAmount each time, so the factors do not build up from
        // case to case.
        version2.setSlots({{c.source, c.target}});
        ASSERT_TRUE(load(version2.bytes()));
        EXPECT_NEAR(plugin.slotController().getAmount(0), plainAmount * c.factor, 1e-5) << c.source << ' ' << c.target;
    }
}

TEST_F(PresetImport, Version3LacksFreezeAndOnlyVersion4HasTodaysTimes) {
    // Freeze is turned on first, because neither load may change it: version 3 has no value for
    // it, and version 4 has one that says Off.
    p.freeze.setValue(1);
    version3.set(0, {0});
    // Position 17 holds the first filter's frequency here; in version 4 it is at 18.
    version3.set(17, {0.125f});
    // Audition Signal, which is at 703 in today's order.
    version3.set(702, {2});
    ASSERT_TRUE(load(version3.bytes()));
    EXPECT_EQ(p.filters[0].freq.getValue(), 0.125f);
    expectTexts({{p.delays[0].time, "10.0 ms"}, {p.audition, "Side Chain"}, {p.freeze, "On"}});

    version4.set(0, {0});
    ASSERT_TRUE(load(version4.bytes()));
    expectTexts({{p.delays[0].time, "5.0 ms"}, {p.freeze, "On"}});
}

TEST_F(PresetImport, Versions3And4GetNewDepthsForFollowersAndSnappedOscillators) {
    std::vector<Slot> slots{{source::envelopeFollower(1), target::delayFeedback(1)},
                            {source::midi(0), target::slotLevel(0)},
                            {source::xlfo(0), target::filterFreq(1)},
                            {source::envelopeFollower(1), target::delayCrossFeedback(1)},
                            {source::xlfo(1), target::filterFreq(1)}};
    std::vector<Slot> expected = slots;
    // The follower's depth on feedback is halved from 0.16 to 0.08, and the MIDI slot that moves
    // this follower's level is halved with it. The follower on cross feedback keeps its amount.
    expected[0].amount = expected[1].amount = plainAmount / 2;
    // Only the first oscillator is snapped, so its amount alone grows by 4.2, to 0.672; the last
    // slot, from oscillator 2, stays as it was.
    expected[2].amount = plainAmount * 4.2f;

    for (OldPreset* preset : {&version3, &version4}) {
        // The Snap switch of the first oscillator, one place earlier in version 3.
        const int firstSnap = preset->version == 3 ? 55 : 56;
        preset->set(firstSnap, {1});
        // The value before the first slot is the number of active slots.
        preset->set(preset->firstSlot - 1, {5});
        preset->setSlots(slots);
        ASSERT_TRUE(load(preset->bytes()));
        expectSlots(expected);
    }
}

TEST_F(PresetImport, ADamagedFileLeavesTheSoundAsItWas) {
    p.wetPan.setValue(0.5f);
    // Taken after Wet Pan has left its default, so a failed load that reset the parameters would
    // be noticed.
    const auto before = plugin.captureState().values;
    // A copy per round, so that changing the tag does not touch the fixture's presets.
    for (OldPreset preset : {version1, version2, version3, version4}) {
        Bytes cut = preset.bytes();
        // A single missing byte at the end must be enough for refusal.
        cut.pop_back();
        EXPECT_FALSE(load(cut));
        // Each file gets a tag that belongs to another version, while its length and contents stay
        // right.
        preset.tag = preset.version == 1 ? "KLms" : "KDel";
        EXPECT_FALSE(load(preset.bytes()));
    }
    for (const int version : {-1, 0, 6})
        EXPECT_FALSE(load(support::presetFile("KLms", version, version4.values)));
    EXPECT_EQ(plugin.captureState().values, before);
}

TEST_F(PresetImport, SlotsThatCannotWorkStayQuietAndLeaveTheOthersAlone) {
    constexpr int firstLfo = 0, secondLfo = 1, firstAmount = 27;
    // The first slot is aimed at its own level, and the next two name a source and a target that
    // do not exist. Only the fourth is sound, and it must still work.
    version2.setSlots({{firstLfo, /*its own amount*/ firstAmount},
                       {/*no such source*/ 40, /*delay 1 time*/ 0},
                       {secondLfo, /*no such target*/ 200},
                       {secondLfo, /*delay 1 time*/ 0}});
    ASSERT_TRUE(load(version2.bytes()));
    ASSERT_TRUE(soundIsFinite());

    std::vector<std::pair<int, int>> working;
    const ModulationMatrix& matrix = plugin.getMatrix();
    for (int slot = 0; slot < modulationSlotCount; ++slot)
        if (matrix.slot(slot).isActive())
            working.emplace_back(plugin.slotController().getSource(slot), plugin.slotController().getTarget(slot));
    // Both LFOs are used by slots, so the second keeps its number.
    EXPECT_EQ(working, (std::vector<std::pair<int, int>>{{source::xlfo(1), target::delayTime(0)}}));
}

TEST_F(PresetImport, AnyNumbersAtAllGiveAPlayableSound) {
    // Mostly small whole numbers, so that slots get real sources and aim at each other.
    constexpr float oddities[] = {NAN, INFINITY, -1e30f, -1, 0.5f, 34, 107};
    // A fixed seed gives the same generator sequence on each run.
    std::mt19937 random(1);
    for (int round = 0; round < 25; ++round) {
        for (OldPreset preset : {version1, version2, version3, version4}) {
            // Seven values in eight are whole numbers below 9 or below 52; the others come from
            // the oddities.
            for (float& value : preset.values)
                value = random() % 8 ? static_cast<float>(random() % (random() % 2 ? 9 : 52))
                                     : oddities[random() % std::size(oddities)];
            ASSERT_TRUE(load(preset.bytes()));
            // The plugin is shared by all rounds, so a load also has to cope with whatever state
            // the previous one left behind.
            ASSERT_TRUE(soundIsFinite()) << "version " << preset.version << ", round " << round;
        }
    }
}

} // namespace
} // namespace lumaris
