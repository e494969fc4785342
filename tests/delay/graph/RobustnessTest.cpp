/*
 * Drives the whole plug-in through the rig with awkward block sizes, runaway feedback, filter
 * changes and random settings, and checks that the sound stays repeatable and finite and dies away
 * when it should. A rig keeps its sound from one render to the next, so the tests restart it,
 * silence its input or let a stretch pass before they measure. The last test also compares the
 * level before and after two hundred random rounds.
 */
#include "tests/support/delay/ProductRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace lumaris {
namespace {

using namespace support;

const Settings busySound{{"Delay 1 Time", "7"},
                         {"Delay 2 Time", "11"},
                         {"Delay 1 Feedback", "0.6"},
                         {"Delay 2 Feedback", "0.4"},
                         {"Delay 2 Cross Feedback", "0.3"},
                         {"Delay 1 Pan", "-0.4"},
                         {"Filter 1 Freq", "2000"},
                         {"Filter 1 Peak", "0.6"},
                         {"Filter 1 Pan", "0.2"},
                         {"Filter 1 Slope", "48"},
                         {"Filter 1 Characteristic", "Tube"},
                         {"Filter 2 Freq", "200"},
                         {"Filter 2 Response", "HP"},
                         {"Filter 2 Characteristic", "Clean"},
                         {"Wet Pan", "0.3"}};

/// Noise up to +-1000, with a NaN or an infinity now and then.
Signal hostile(unsigned seed) {
    return [loud = noise(1000.0f, seed)](int i) {
        // Sample 0 is already NaN, sample 89 is an infinity with the sign of the noise, and
        // multiples of both numbers give NaN because 97 is tested first.
        return i % 97 == 0 ? NAN : i % 89 == 0 ? loud(i) * INFINITY : loud(i);
    };
}

TEST(Robustness, TheSoundDoesNotDependOnHowTheHostCutsItsBlocks) {
    for (const Settings& variation : {Settings{}, Settings{{"Delay Buffer Read Style", "Stretch"},
                                                           {"Channel Mode", "Mid/Side"},
                                                           {"Filter Routing", "Parallel"}}}) {
        ProductRig rig(busySound);
        rig.set(variation);
        rig.input = {noise(0.5f, 1), noise(0.5f, 2)};
        const StereoSamples whole = rig.render(3000, 3000);
        for (const int blockSize : {1, 3, 64, 127, 129}) {
            // Each cut run has to start from the same empty state as the whole one; the comparison
            // is exact, so sound left over from the run before would show.
            rig.restart();
            const StereoSamples cut = rig.render(3000, blockSize);
            EXPECT_EQ(largestDifference(cut.left, whole.left), 0.0f) << blockSize;
            EXPECT_EQ(largestDifference(cut.right, whole.right), 0.0f) << blockSize;
        }
    }
}

TEST(Robustness, RunawayFeedbackStaysFiniteAndDiesWhenTurnedDown) {
    // With equal times and both kinds of feedback at 1, each line takes in the sum of the two.
    // From the second echo on the level would run 1, 2, 4 and so on, and 48000 samples hold 200
    // rounds of 240, which is far beyond the range of a float if nothing held it back.
    const Settings doubling{{"Delay 1 Cross Feedback", "1"},
                            {"Delay 2 Cross Feedback", "1"},
                            {"Filter 1 Enabled", "Disabled"},
                            {"Filter 2 Enabled", "Disabled"}};
    const Settings resonating{{"Filter 1 Characteristic", "Clean"},
                              {"Filter 1 Slope", "48"},
                              {"Filter 1 Peak", "1"},
                              {"Filter 1 Freq", "1000"},
                              {"Filter 2 Characteristic", "Clean"},
                              {"Filter 2 Slope", "48"},
                              {"Filter 2 Peak", "1"},
                              {"Filter 2 Freq", "1000"}};
    for (const Settings& runaway : {doubling, resonating}) {
        ProductRig rig(
            {{"Delay 1 Time", "5"}, {"Delay 2 Time", "5"}, {"Delay 1 Feedback", "1"}, {"Delay 2 Feedback", "1"}});
        rig.set(runaway);
        rig.input.left = impulse();
        const Samples output = rig.render(48000).left;
        EXPECT_TRUE(allFinite(output));
        EXPECT_GT(peakLevel(output), 999.0f);

        for (const char* name : {"Delay 1 Feedback", "Delay 2 Feedback", "Delay 1 Cross Feedback",
                                 "Delay 2 Cross Feedback", "Filter 1 Peak", "Filter 2 Peak"})
            rig.set({{name, "0"}});
        // The first 11000 samples are left for the decay; only the last 1000 are judged.
        EXPECT_LT(peakLevel(lastOf(rig.render(12000).left, 1000)), 1e-4f);
    }
}

TEST(Robustness, AFilterCharacteristicThatComesBackHasForgottenWhatItHeard) {
    for (const bool restart : {false, true}) {
        for (const auto& [heard, meanwhile] : {std::pair{"Clean", "Tube"}, std::pair{"Tube", "Clean"}}) {
            ProductRig rig({{"Dry Enabled", "Disabled"},
                            {"Delay 1 Time", "5"},
                            {"Delay 2 Time", "5"},
                            {"Filter 1 Freq", "1000"},
                            {"Filter 1 Characteristic", heard}});
            rig.input = {noise(1000.0f, 1), noise(1000.0f, 2)};
            rig.render(4800);
            rig.input = {};
            rig.set({{"Filter 1 Characteristic", meanwhile}});
            // Longer than the 240 samples of the 5 ms lines, so the loud noise in them has run out
            // and a sound after the switch back would come from the filter.
            rig.render(512);

            // The restart comes while the other characteristic is in use, so the idle one has to
            // be cleared as well.
            if (restart)
                rig.restart();
            rig.set({{"Filter 1 Characteristic", heard}});
            EXPECT_LT(peakLevel(rig.render(4800).left), 1e-4f) << heard << (restart ? " after a restart" : "");
        }
    }
}

TEST(Robustness, AnySettingsAndAnyInputGiveFiniteOutputWithoutAllocatingAndLeaveNoTrace) {
    // With its resonant Tube filter the busy sound is multistable: a loud moment alone can move it to another steady
    // level. The sound to come back to is therefore the same patch without the resonance.
    ProductRig rig(busySound);
    rig.set({{"Filter 1 Peak", "0"}});
    const GenericPlugin::State normal = rig.plugin.captureState();
    const StereoSignal music{sine(440, 48000, 0.3f), sine(600, 48000, 0.3f)};
    rig.input = music;
    const double normalLevel = rmsLevel(lastOf(rig.render(48000).left, 4800));

    std::mt19937 random(1);
    // After the clamp about one draw in seven lands on each end of the range, so extreme settings
    // come up often.
    std::uniform_real_distribution<float> beyondBothEnds(-0.2f, 1.2f);
    rig.input = {hostile(1), hostile(2)};
    rig.sideChain = {hostile(3), hostile(4)};
    for (int round = 0; round < 200; ++round) {
        for (int index = 0; index < rig.plugin.getParameterCount(); ++index)
            if (auto& parameter = rig.plugin.getParameter(index); random() % 3 == 0)
                parameter.setValue(parameter.denormalize(std::clamp(beyondBothEnds(random), 0.0f, 1.0f)));
        // Runs from -80 to 480, so negative tempos are included.
        rig.tempoBpm = 400.0f * beyondBothEnds(random);
        const StereoSamples output = rig.render(1000, 1 + static_cast<int>(random() % 300));
        ASSERT_TRUE(allFinite(output.left) && allFinite(output.right)) << "round " << round;
    }
    EXPECT_EQ(rig.allocations, 0);

    rig.plugin.restoreState(normal);
    rig.input = music;
    // The last 4800 samples hold whole periods of both tones, 44 and 60, so the level does not
    // depend on where in the wave the window begins.
    EXPECT_NEAR(rmsLevel(lastOf(rig.render(96000).left, 4800)), normalLevel, 0.01 * normalLevel);
}

} // namespace
} // namespace lumaris
