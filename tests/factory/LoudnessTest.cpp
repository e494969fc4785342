/*
 * Checks the integrated loudness of synthetic tones, first their level and weighting and then
 * which passages are left out of the average.
 */
#include "tests/support/factory/Loudness.h"

#include "tests/support/audio/Signals.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

using namespace support;

constexpr double rateHz = 48000;
// Frames in one second, so 4 * seconds is a length in frames.
constexpr int seconds = 48000;

double loudnessOf(const Signal& left, const Signal& right, int frames = 4 * seconds) {
    return integratedLoudness(sampled(left, frames), sampled(right, frames));
}

// A full-scale sine of about 1 kHz in one channel reads -3.01 LUFS; the weighting lifts the treble and cuts the bass.
TEST(Loudness, WeighsSinesAsTheMeasureDefinesThem) {
    const struct {
        double frequencyHz;
        float amplitude;
        bool inBoth;
        double lufs, tolerance;
    } cases[] = {{997, 1.0f, false, -3.01, 0.05},
                 {997, 1.0f, true, 0.0, 0.05},
                 {997, 0.1f, true, -20.0, 0.05},
                 {10000, 1.0f, false, 0.34, 0.1},
                 {20, 1.0f, false, -16.98, 0.1}};
    for (const auto& c : cases) {
        const Signal tone = sine(c.frequencyHz, rateHz, c.amplitude);
        EXPECT_NEAR(loudnessOf(tone, c.inBoth ? tone : steady(0)), c.lufs, c.tolerance) << c.frequencyHz << " Hz";
    }
}

TEST(Loudness, LeavesPausesAndQuietPassagesOut) {
    const Signal tone = sine(997, rateHz, 0.1f);
    const double alone = loudnessOf(tone, tone);
    const Signal pausing = until(2 * seconds, tone);
    EXPECT_NEAR(loudnessOf(pausing, pausing), alone, 0.4);

    // The factor 0.02 is 34 dB, which puts the second half at about -54 LUFS. That is above the
    // absolute gate of -70, so only the relative gate can leave it out.
    const Signal quieter = [&](int i) { return i < 2 * seconds ? tone(i) : 0.02f * tone(i); };
    EXPECT_NEAR(loudnessOf(quieter, quieter), alone, 0.4);
    // Silence has nothing to average and reads as the floor of -70, not as minus infinity.
    EXPECT_EQ(loudnessOf(steady(0), steady(0)), -70);
}

} // namespace
} // namespace lumaris
