/*
 * Follows modulation from its sources through the slots to the targets, mostly by listening to
 * rendered sound. A test connects a source to a target, feeds audio or MIDI, renders, and reads
 * the effect from an echo's position, a gain or the matrix's own output. Renders continue from one
 * another, so sources keep their state between calls until restart. Sample counts assume 48
 * samples to the millisecond.
 */
#include "audio/modulation/ModulationSlot.h"
#include "audio/modulation/ModulationTarget.h"
#include "tests/support/delay/ProductRig.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

using namespace support;

constexpr int noteOn = 0x90;
constexpr int noteOff = 0x80;
constexpr int controlChange = 0xB0;
constexpr int allNotesOff = 123;

/// Puts out nothing but the level of a source: a steady input goes through a dry level that the source turns up.
class Probe : public ProductRig {
public:
    Probe(const std::string& sourceName, const Settings& settings, float amount = 1.0f)
        : ProductRig({{"Wet Level", "0 %"}, {"Dry Level", "0 %"}}) {
        connect(sourceName, "Dry Level", amount);
        set(settings);
        // With an input of 1, each output sample equals the gain that the source produces.
        input.left = steady(1.0f);
    }

    // Renders on from where the last call stopped and returns the final left sample, so only the
    // state at the end of the span counts.
    float after(double seconds) { return render(static_cast<int>(seconds * sampleRateHz)).left.back(); }
};

TEST(Modulation, EachKindOfSourceMovesTheEchoByItsOwnDepth) {
    const struct {
        const char* source;
        Settings settings;
        // How far the source moves the delay time at an amount of 1. With 0.05, a depth of 4995
        // shifts the echo from 100 ms to 349.75 ms, and a depth of 500 to 125 ms.
        float fullDepthMs;
    } cases[] = {
        {"XY 2 Ver", {{"XY Controller 2 Ver", "1"}}, 4995},
        {"XLFO 3", {{"XLFO 3 Step 1 Value", "1"}, {"XLFO 3 Step 2 Value", "1"}}, 500},
        {"EG 6", {{"EG 6 Triggering", "Side Chain"}}, 1000},
        {"EF 4", {{"EF 4 Input", "Side Chain"}}, 2000},
        {"MIDI 10", {{"MIDI Source 10 Input", "Velocity"}}, 4995},
    };
    constexpr float amount = 0.05f;
    // Two seconds of lead let the sources and the delay time settle before the impulse.
    constexpr int impulseAt = 96000;
    for (const auto& c : cases) {
        // The dry signal is off and the second delay is panned away, so the left channel's peak is
        // the first delay's echo.
        ProductRig rig({{"Dry Enabled", "Disabled"}, {"Delay 1 Time", "100"}, {"Delay 2 Pan", "1"}});
        rig.set(c.settings);
        rig.connect(c.source, "Delay 1 Time", amount);
        rig.sendMidi(noteOn, 60, 127);
        rig.input.left = impulse(impulseAt, 0.1f);
        // Only the right channel carries a signal, and a negative one, so the side chain sources
        // have to respond to either channel and to magnitude.
        rig.sideChain.right = steady(-1.0f);

        const auto echoAt = static_cast<float>(peakPosition(rig.render(impulseAt + 24000).left) - impulseAt);
        EXPECT_NEAR(echoAt / 48, 100 + amount * c.fullDepthMs, 0.1f) << c.source;
    }
}

TEST(Modulation, TargetsHaveTheirDepthsAndRanges) {
    const struct {
        int target;
        // The depths are those for an XY controller, an oscillator and an envelope follower. They
        // are not in a fixed ratio: target 6 has 1, 0.5 and 2, while target 78 has the same depth
        // for all three.
        float minimum, maximum, knobDepth, oscillatorDepth, followerDepth;
    } cases[] = {
        {6, -0.5f, 2, 1, 0.5f, 2},
        {7, 0, 1, 1, 1, 2},
        {8, 0, 2, 2, 2, 4},
        {9, -1, 1, 2, 2, 4},
        {13, 2.2666f, 16.2064f, 10, 4.2f, 20},
        {14, -3.5f, 3.5f, 7, 7, 14},
        {31, 0.02f, 500, 25, 25, 50},
        {33, -100, 100, 6.25f, 6.25f, 12.5f},
        {65, 0, 5, 2.5f, 2.5f, 5},
        {66, 0.001451247f, 3, 1.5f, 1.5f, 3},
        {77, 0.05f, 5, 2.475f, 2.475f, 4.95f},
        {78, 0.015848932f, 63.095734f, 63.079885f, 63.079885f, 63.079885f},
        {106, 0, 1, 1, 1, 2},
    };
    ProductRig rig;
    // Every target needs a kind, since the loop below dereferences the pointer.
    for (int index = 0; index < target::count; ++index)
        ASSERT_NE(rig.plugin.getMatrix().target(index).kind(), nullptr);
    for (const auto& c : cases) {
        const auto& kind = *rig.plugin.getMatrix().target(c.target).kind();
        const Samples actual{kind.minimum, kind.maximum, kind.depthFor(sourceKind::xy), kind.depthFor(sourceKind::xlfo),
                             kind.depthFor(sourceKind::envelopeFollower)};
        const Samples expected{c.minimum, c.maximum, c.knobDepth, c.oscillatorDepth, c.followerDepth};
        EXPECT_LT(largestDifference(actual, expected), 1e-5f) << c.target;
    }
}

TEST(Modulation, ASnappedOscillatorMovesACutOffInSemitones) {
    ProductRig rig({{"Filter 1 Freq", "1024"}, {"XLFO 1 Step 1 Value", "0.6"}});
    rig.connect("XLFO 1", "Filter 1 Freq");
    const auto octavesUp = [&] {
        rig.render(128);
        // The matrix holds the cutoff as a power of two, and 1024 Hz is 2 to the 10th, so
        // subtracting 10 leaves the shift in octaves.
        return rig.plugin.getMatrix().getTargetController(target::filterFreq(0)).currentOutput()[0] - 10;
    };
    EXPECT_NEAR(octavesUp(), 0.6f * 4.2f, 1e-4f);
    rig.set({{"XLFO 1 Snap", "Snap"}});
    // With snap the factor of 4.2 is gone: 0.6 of an octave is 7.2 semitones, which snaps to 7.
    EXPECT_NEAR(octavesUp(), 7.0f / 12, 1e-4f);
}

TEST(Modulation, ASourceCannotFeedItsOwnInputs) {
    const struct {
        const char* source;
        const char* target;
        // Order matters between oscillators: 3 may drive 4, but 4 may not drive 3. An envelope's
        // own attack is refused, while another envelope's hold is accepted.
        bool active;
    } cases[] = {{"EG 1", "EG 1 Attack", false},           {"EG 1", "EG 2 Hold", true},
                 {"XLFO 2", "XLFO 2 Phase Offset", false}, {"XLFO 3", "XLFO 4 Freq", true},
                 {"EF 1", "EF 1 Release", false},          {"XLFO 4", "XLFO 3 Glide", false}};
    ProductRig rig;
    for (const auto& c : cases) {
        const int slot = rig.connect(c.source, c.target);
        rig.render(128);
        EXPECT_EQ(rig.plugin.getMatrix().slot(slot).isActive(), c.active) << c.source << " to " << c.target;
    }
}

TEST(Modulation, ASyncedOscillatorFollowsTheSongUnlessNotesRestartIt) {
    Probe probe("XLFO 1", {{"XLFO 1 Sync Mode", "1/4"}, {"XLFO 1 Step 2 Value", "1"}});
    // Renders 24000 samples, one full cycle here, and returns the position of the first sample at
    // full level. The first step is 0 and the second 1, so the rise marks the middle of the cycle.
    const auto firstRise = [&] {
        const Samples heard = probe.render(24000).left;
        return static_cast<double>(std::ranges::find(heard, 1.0f) - heard.begin());
    };
    EXPECT_NEAR(firstRise(), 12000, 1);

    // MIDI Trigger is still off, so the note must not shift the rise.
    probe.sendMidi(noteOn, 60, 100, 500);
    EXPECT_NEAR(firstRise(), 12000, 1);

    probe.set({{"XLFO 1 Sync Mode", "Free"}, {"XLFO 1 MIDI Trigger", "On"}, {"XLFO 1 Frequency", "4"}});
    probe.restart();
    probe.sendMidi(noteOn, 60, 100, 500);
    // At 4 Hz a cycle is 12000 samples long and its second step starts at 6000. The note at 500
    // restarts it, hence 6500.
    EXPECT_NEAR(firstRise(), 6500, 1);
    EXPECT_EQ(probe.plugin.getSourceDisplayValue(source::xlfo(0)), 1.0f);
}

TEST(Modulation, WithoutATempoASyncedOscillatorKeepsTheTimeOf120BeatsAMinute) {
    Probe probe("XLFO 1", {{"XLFO 1 Sync Mode", "1/4"}, {"XLFO 1 Step 2 Value", "1"}});
    probe.tempoBpm = 0;
    // Long enough for two cycles, and so for two rises.
    const Samples heard = probe.render(48000).left;
    std::vector<int> rises;
    for (int i = 1; i < std::ssize(heard); ++i)
        if (heard[i] == 1.0f && heard[i - 1] != 1.0f)
            rises.push_back(i);
    ASSERT_EQ(rises.size(), 2U);
    EXPECT_EQ(rises[1] - rises[0], 24000) << "a quarter bar at 120 beats a minute";
}

TEST(Modulation, AnEnvelopeStaysOpenUntilTheLastNoteEnds) {
    using Message = std::array<int, 3>;
    const Message down{noteOn, 60, 100};
    const Message up{noteOff, 60, 0};
    const Message panic{controlChange, allNotesOff, 0};
    // The steps build on one another, as held notes are counted: after two downs and one up the
    // envelope is open, and one more up closes it. A surplus up does not drive the count below
    // zero, since the next down opens it again. All notes off and a note-on for key 0 both clear
    // the count.
    const std::pair<std::vector<Message>, float> story[] = {
        {{}, 0},           {{down, down, up}, 1},   {{up}, 0},   {{up, down}, 1}, {{down, panic}, 0}, {{down, up}, 0},
        {{down, down}, 1}, {{{noteOn, 0, 100}}, 0}, {{down}, 1}, {{up}, 0},       {{down}, 1},
    };
    Probe probe("EG 1", {{"EG 1 Triggering", "MIDI"}});
    for (int step = 0; const auto& [messages, level] : story) {
        for (const auto& [status, data1, data2] : messages)
            probe.sendMidi(status, data1, data2);
        EXPECT_NEAR(probe.after(0.01), level, 1e-6f) << step++;
    }

    probe.restart();
    EXPECT_EQ(probe.after(0.01), 0.0f);
    // Had the note held before the restart still counted, this pair would leave one note down and
    // the envelope open.
    probe.sendMidi(noteOn, 60, 100);
    probe.sendMidi(noteOff, 60, 0, 200);
    EXPECT_EQ(probe.after(0.01), 0.0f) << "a restart forgets the note that was held";

    probe.set({{"Receive Midi", "Disabled"}});
    probe.after(0.01);
    probe.sendMidi(noteOn, 60, 100);
    EXPECT_EQ(probe.after(0.01), 0.0f);
}

TEST(Modulation, AnEnvelopeHearsOnlyItsOwnInputAboveItsThreshold) {
    // A sustain of -6.02 dB is a gain of 0.5, the level expected once the envelope opens.
    Probe probe("EG 2", {{"EG 2 Triggering", "Side Chain"}, {"EG 2 Threshold", "0.5"}, {"EG 2 Sustain", "-6.02"}});
    probe.sideChain.left = steady(0.4f);
    // Neither this note nor the steady main input of 1 may open an envelope that listens to the
    // side chain, where 0.4 is below the threshold.
    probe.sendMidi(noteOn, 60, 100);
    EXPECT_EQ(probe.after(0.05), 0.0f);

    // The threshold is compared with the magnitude, so -0.6 passes 0.5.
    probe.sideChain.left = steady(-0.6f);
    EXPECT_NEAR(probe.after(0.05), 0.5f, 1e-3f);
    EXPECT_NEAR(probe.plugin.getSourceDisplayValue(source::envelopeGenerator(1)), 0.5f, 1e-3f);

    probe.sideChain.left = steady(0.2f);
    EXPECT_EQ(probe.after(0.05), 0.0f);

    probe.set({{"EG 2 Triggering", "Normal Input"}});
    EXPECT_NEAR(probe.after(0.05), 0.5f, 1e-3f);
}

TEST(Modulation, OnlyTheSourcesBelowTheCountRunUnheard) {
    // No slot uses a follower here. The first still runs because the count includes it; the second
    // lies beyond the count and stays at 0.
    ProductRig rig(Settings{{"Num Active EFs", "1"}});
    rig.input.left = steady(1.0f);
    rig.render(4800);
    EXPECT_NEAR(rig.plugin.getSourceDisplayValue(source::envelopeFollower(0)), 1.0f, 1e-4f);
    EXPECT_EQ(rig.plugin.getSourceDisplayValue(source::envelopeFollower(1)), 0.0f);
}

} // namespace
} // namespace lumaris
