/*
 * Checks a follower that turns a signal's level into decibels above -60, divided by 60, and
 * smooths it with separate attack and release times. One test waits for settled values while
 * reading just the signal, the other compares each sample with a formula computed alongside.
 */
#include "audio/sources/EnvelopeFollower.h"
#include "tests/support/audio/Signals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumaris {
namespace {

using namespace support;

TEST(EnvelopeFollower, SettlesAtTheLevelInDecibelsAboveMinus60) {
    // A sample of 0.1 is -20 dB, so (60 - 20) / 60 = 2/3; 2 is +6.02 dB and goes above 1. Levels
    // under -60 dB, zero and negative samples give 0.
    const std::pair<float, float> cases[] = {{1, 1}, {0.1f, 2.0f / 3}, {2, 1.10034f}, {1e-4f, 0}, {0, 0}, {-1, 0}};
    for (const auto& [sample, expected] : cases) {
        wave::Environment environment(128);
        SignalSource signal(environment, steady(sample));
        EnvelopeFollower follower(environment);
        follower.setInput(&signal);

        record(signal, 1000);
        EXPECT_NEAR(follower.displayValue(), expected, 1e-5f) << "it follows while nothing reads it";
    }
}

TEST(EnvelopeFollower, MatchesItsFormulaWithFixedAndMovingTimes) {
    const Signal bursts = [](int i) { return std::abs(noise()(i)) * (i / 500 % 2 == 0 ? 1.0f : 0.002f); };
    const Signal sweep = [](int i) { return 0.001f + 1e-5f * static_cast<float>(i); };
    const struct {
        Signal attack;
        float release;
        bool moving;
    } cases[] = {{steady(0.001f), 0.05f, false}, {steady(0.1f), 0.002f, false}, {sweep, 0.01f, true}};

    for (const auto& c : cases) {
        wave::Environment environment(128);
        SignalSource signal(environment, bursts);
        SignalSource attack(environment, c.attack);
        EnvelopeFollower follower(environment);
        follower.setInput(&signal);
        follower.attackSeconds.ramp().setTarget(c.attack(0), 0.0f);
        // With no source connected the input falls back on its own ramp, set just above.
        follower.attackSeconds.connect(c.moving ? &attack : nullptr);
        follower.releaseSeconds.ramp().setTarget(c.release, 0.0f);

        double stateDb = -180;
        // Carries stateDb from call to call, so it must run once per sample, in order. After the
        // given seconds a tenth of a steady distance is left.
        const auto formula = [&](int i) {
            const double distance = std::max(20 * std::log10(bursts(i)) + 60.0, 0.0) - stateDb;
            const double seconds = distance > 0 ? c.attack(i) : c.release;
            stateDb += distance * (1 - std::pow(0.1, 1 / (seconds * environment.sampleRate())));
            return static_cast<float>(stateDb / 60);
        };
        EXPECT_LT(largestDifference(record(follower, 3000, 61), sampled(formula, 3000)), 2e-6f);
    }
}

} // namespace
} // namespace lumaris
