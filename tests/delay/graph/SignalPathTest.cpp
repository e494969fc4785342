#include "tests/support/delay/ProductRig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumaris {
namespace {

using namespace support;

/// The wet signal alone, unfiltered, each line on its own side.
const Settings plainEchoes{
    {"Dry Enabled", "Disabled"}, {"Filter 1 Enabled", "Disabled"}, {"Filter 2 Enabled", "Disabled"},
    {"Delay 1 Time", "10.01"},   {"Delay 2 Time", "25.01"},        {"Delay 1 Pan", "-1"},
    {"Delay 2 Pan", "1"}};

struct Tap {
    int ms;
    float height;
};

/// Everything that comes out, within 55 ms, of an impulse of 1 on the left and one of 0.5 on the right.
struct EchoCase {
    const char* name;
    Settings settings;
    std::vector<Tap> left;
    std::vector<Tap> right;
};

const EchoCase echoCases[] = {
    {"one echo", {}, {{10, 1}}, {{25, 0.5f}}},
    {"feedback",
     {{"Delay 1 Feedback", "0.5"}, {"Delay 2 Feedback", "0.2"}},
     {{10, 1}, {20, 0.5f}, {30, 0.25f}, {40, 0.125f}, {50, 0.0625f}},
     {{25, 0.5f}, {50, 0.1f}}},
    {"feedback stops at 1", {{"Delay 2 Feedback", "2"}}, {{10, 1}}, {{25, 0.5f}, {50, 0.5f}}},
    {"cross feedback enters its own line", {{"Delay 1 Cross Feedback", "0.4"}}, {{10, 1}, {35, 0.2f}}, {{25, 0.5f}}},
    {"invert also flips what is sent across",
     {{"Delay 2 Feedback", "0.2"}, {"Delay 1 Cross Feedback", "0.4"}, {"Delay 2 Feedback Invert", "Inverted"}},
     {{10, 1}, {35, -0.2f}},
     {{25, 0.5f}, {50, -0.1f}}},
    {"delay link", {{"Delay Link", "Linked"}, {"Delay 2 Sync", "Note"}}, {{10, 1}}, {{10, 0.5f}}},
    {"feedback link leaves invert apart",
     {{"Feedback Link", "Linked"},
      {"Delay 1 Time", "20.01"},
      {"Delay 1 Feedback", "0.5"},
      {"Delay 1 Cross Feedback", "0.1"},
      {"Delay 2 Feedback", "1"},
      {"Delay 1 Feedback Invert", "Inverted"}},
     {{20, 1}, {40, -0.5f}, {45, 0.05f}},
     {{25, 0.5f}, {45, -0.1f}, {50, 0.25f}}},
    {"delay pans are a balance",
     {{"Delay 1 Pan", "0"}, {"Delay 2 Pan", "-0.25"}},
     {{10, 1}, {25, 0.5f}},
     {{10, 1}, {25, 0.375f}}},
    {"input level acts on the wet path only",
     {{"Dry Enabled", "Enabled"}, {"Input Level", "20"}},
     {{0, 1}, {10, 10}},
     {{0, 0.5f}, {25, 5}}},
    {"levels and pans",
     {{"Dry Enabled", "Enabled"},
      {"Dry Level", "-20"},
      {"Dry Pan", "0.5"},
      {"Wet Level", "-6.0206"},
      {"Wet Pan", "-0.8"}},
     {{0, 0.05f}, {10, 0.5f}},
     {{0, 0.05f}, {25, 0.05f}}},
    {"mid and side have a line each, and dry comes through unchanged",
     {{"Dry Enabled", "Enabled"}, {"Channel Mode", "Mid/Side"}},
     {{0, 1}, {10, 0.75f}, {25, 0.25f}},
     {{0, 0.5f}, {10, 0.75f}, {25, -0.25f}}},
    {"audition input", {{"Audition Signal", "Input"}, {"Channel Mode", "Mid/Side"}}, {{0, 1}}, {{0, 0.5f}}},
    {"audition side chain", {{"Audition Signal", "Side Chain"}}, {{1, 2}}, {{2, 3}}},
};

Samples rendered(const std::vector<Tap>& taps, int frames) {
    Samples samples(frames);
    for (const Tap& tap : taps)
        samples[tap.ms * 48] = tap.height;
    return samples;
}

TEST(SignalPath, EchoesArriveWhenWhereAndAsLoudAsTheControlsSay) {
    constexpr int frames = 55 * 48;
    for (const EchoCase& c : echoCases) {
        ProductRig rig(plainEchoes);
        rig.set(c.settings);
        rig.input = {impulse(), impulse(0, 0.5f)};
        rig.sideChain = {impulse(48, 2.0f), impulse(96, 3.0f)};
        const StereoSamples output = rig.render(frames);
        EXPECT_LT(largestDifference(output.left, rendered(c.left, frames)), 1e-3f) << c.name;
        EXPECT_LT(largestDifference(output.right, rendered(c.right, frames)), 1e-3f) << c.name;
    }
}

TEST(SignalPath, UnlinkingGivesTheSecondLineItsOwnControlsBack) {
    ProductRig rig(plainEchoes);
    rig.set({{"Delay Link", "Linked"}, {"Feedback Link", "Linked"}, {"Delay 1 Feedback", "0.5"}});
    rig.render(512);
    rig.set({{"Delay Link", "Separate"}, {"Feedback Link", "Separate"}});
    rig.restart();
    rig.input.right = impulse();
    EXPECT_EQ(rig.render(3000).right, rendered({{25, 1}}, 3000));
}

TEST(SignalPath, SyncedTimeIsTheNoteTimesTheOffsetWithinTheRange) {
    // A Note lasts one beat, at 120 BPM 24000 samples. Half Note at 150 is 9600, and the offset of
    // 0.5 makes it 4800. Two Notes at 30 with an offset of 2 would be 384000 samples but stop at
    // the upper limit of 240000, and Free keeps its 10 ms whatever the offset.
    const struct {
        const char* sync;
        const char* offset;
        float tempoBpm;
        int echoAt;
    } cases[] = {{"Two Notes", "1", 120, 48000},   {"Note", "1", 120, 24000},      {"Half Note", "0.5", 150, 4800},
                 {"Quarter Note", "2", 60, 24000}, {"Two Notes", "2", 30, 240000}, {"Free", "2", 120, 480}};
    for (const auto& c : cases) {
        ProductRig rig(plainEchoes);
        rig.set({{"Delay 1 Sync", c.sync}, {"Delay 1 Offset", c.offset}});
        rig.restart();
        rig.tempoBpm = c.tempoBpm;
        rig.input.left = impulse();
        rig.render(1);
        // A tempo of 0 must leave the time already derived alone, so the real tempo is given for a
        // single sample. That sample holds the impulse and is why 1 is added below.
        rig.tempoBpm = 0;
        EXPECT_EQ(1 + peakPosition(rig.render(c.echoAt + 100).left), c.echoAt) << c.sync << " at " << c.tempoBpm;
    }
}

TEST(SignalPath, FreezeRepeatsTheLineUntouchedAndLetsGoAgain) {
    ProductRig rig(plainEchoes);
    rig.set({{"Delay 1 Feedback", "0.3"}});
    rig.input.left = noise();
    rig.render(2000);
    rig.set({{"Delay Freeze", "On"}});
    rig.render(2000);
    const Samples loop = rig.render(480).left;
    EXPECT_GT(rmsLevel(loop), 0.2);
    // A hundred whole rounds of 480 samples bring the line back to the same place. Exact equality
    // then means that neither the feedback of 0.3 nor the noise still coming in has touched it.
    rig.render(100 * 480);
    EXPECT_EQ(rig.render(480).left, loop);

    rig.set({{"Delay Freeze", "Off"}});
    rig.input = {};
    EXPECT_LT(peakLevel(lastOf(rig.render(10000).left, 480)), 1e-6f);
}

TEST(SignalPath, LinesKeepTrueTimeWhileTheWetSignalIsNotHeard) {
    const auto wetSignalAfterwards = [](const char* auditioned) {
        ProductRig rig(plainEchoes);
        rig.set({{"Delay 1 Cross Feedback", "1"}, {"Delay 1 Time", "100"}, {"Audition Signal", auditioned}});
        rig.input.right = noise();
        rig.render(4000);
        rig.set({{"Audition Signal", "Output"}});
        rig.render(2000);
        return rig.render(2000).left;
    };
    const Samples heardThroughout = wetSignalAfterwards("Output");
    EXPECT_GT(rmsLevel(heardThroughout), 0.2);
    EXPECT_EQ(wetSignalAfterwards("Input"), heardThroughout);
}

/// Two clean Butterworth filters, so that each is 3 dB down and a quarter turn off at 1 kHz.
const Settings twoLowPasses{
    {"Filter 1 Enabled", "Enabled"},      {"Filter 2 Enabled", "Enabled"}, {"Filter 1 Characteristic", "Clean"},
    {"Filter 2 Characteristic", "Clean"}, {"Filter 1 Freq", "1000"},       {"Filter 2 Freq", "1000"}};

TEST(SignalPath, FiltersActOnEachChannelAsTheyAreRouted) {
    constexpr double atCutOff = 0.7071;
    // One filter gives 0.7071 at 1 kHz, two in series 0.5, and a slope of 48 gives 0.25. The pan
    // moves the cut-off by an octave, up on the left and down on the right: 1/sqrt(1 + 1/16) is
    // 0.970 and 1/sqrt(1 + 16) is 0.242. Parallel filters are averaged, as their sum would be
    // 1.414; a low pass and a high pass are half a turn apart there and cancel.
    const struct {
        Settings settings;
        double left, right;
    } cases[] = {
        {{}, 0.5, 0.5},
        {{{"Filter 2 Enabled", "Disabled"}}, atCutOff, atCutOff},
        {{{"Filter 2 Enabled", "Disabled"}, {"Filter 1 Slope", "48"}}, 0.25, 0.25},
        {{{"Filter 2 Enabled", "Disabled"}, {"Filter 1 Pan", "0.2857143"}}, 0.970, 0.242},
        {{{"Filter 2 Enabled", "Disabled"}, {"Filter 1 Peak", "0.5"}}, 1.394, 1.394},
        {{{"Filter 2 Enabled", "Disabled"}, {"Filter 1 Characteristic", "Gentle"}}, 0.49, 0.49},
        {{{"Filter Routing", "Parallel"}}, atCutOff, atCutOff},
        {{{"Filter Routing", "Parallel"}, {"Filter 2 Response", "HP"}}, 0.0, 0.0},
        {{{"Filter Routing", "Per Channel"}, {"Filter 2 Slope", "24"}}, atCutOff, 0.5},
    };
    for (int index = 0; const auto& c : cases) {
        ProductRig rig(plainEchoes);
        rig.set(twoLowPasses);
        rig.set(c.settings);
        rig.input = {sine(1000, 48000), sine(1000, 48000)};
        rig.render(2400);
        const StereoSamples output = rig.render(2400);
        EXPECT_NEAR(amplitudeAt(output.left, 1000, 48000), c.left, 0.01) << index;
        EXPECT_NEAR(amplitudeAt(output.right, 1000, 48000), c.right, 0.01) << index++;
    }
}

TEST(SignalPath, EachRepeatIsFilteredAgainButNeverLouderForIt) {
    const auto secondEchoOverFirst = [](const char* peak) {
        ProductRig rig(plainEchoes);
        rig.set(twoLowPasses);
        rig.set({{"Filter Routing", "Per Channel"},
                 {"Filter 1 Peak", peak},
                 {"Delay 1 Time", "500"},
                 {"Delay 1 Feedback", "0.8"}});
        rig.input.left = until(23000, sine(1000, 48000, 0.1f));
        const auto nextEcho = [&] {
            // The window starts 15000 samples into the echo, when the filter has settled, and ends
            // before the tone does at 23000. The span looks into a temporary that lives only until
            // this statement ends.
            return amplitudeAt(std::span<const float>(rig.render(24000).left).subspan(15000, 4800), 1000, 48000);
        };
        nextEcho();
        const double first = nextEcho();
        return nextEcho() / first;
    };
    EXPECT_NEAR(secondEchoOverFirst("0"), 0.8 * 0.7071, 0.01);
    // This peak lifts the tone at the cut-off, yet the repeat falls by the feedback alone: the
    // filter adds no gain within the loop.
    EXPECT_NEAR(secondEchoOverFirst("0.85"), 0.8, 0.01);
}

TEST(SignalPath, AutoMuteStopsSelfOscillationWhileThereIsNoInput) {
    const auto levelsWithAndWithoutInput = [](const char* characteristic, const char* autoMute) {
        ProductRig rig({{"Dry Enabled", "Disabled"},
                        {"Delay 2 Time", "5"},
                        {"Filter 1 Characteristic", characteristic},
                        {"Filter 1 Freq", "1000"},
                        {"Filter 1 Peak", "1"},
                        {"Auto Mute Self-Osc", autoMute}});
        rig.input.right = until(10000, noise(0.02f));
        const float playing = peakLevel(lastOf(rig.render(10000).left, 500));
        return std::pair{playing, peakLevel(lastOf(rig.render(30000).left, 500))};
    };
    for (const char* characteristic : {"Metal", "Extreme"}) {
        const auto [playing, afterwards] = levelsWithAndWithoutInput(characteristic, "On");
        EXPECT_GT(playing, 0.3f) << characteristic;
        EXPECT_LT(afterwards, 1e-4f) << characteristic;
        // Shows that the sound does keep itself going without input, so the silence above comes
        // from the mute.
        EXPECT_GT(levelsWithAndWithoutInput(characteristic, "Off").second, 0.3f) << characteristic;
    }
}

} // namespace
} // namespace lumaris
