/*
 * Checks how a float parameter glides to its target, by setting targets on one source and
 * comparing the samples it gives. The ramp shares the environment's clock: an ended cycle moves it
 * on even if nothing read it, so the expected values count recorded and idle samples alike.
 * Lengths assume 44100 samples a second.
 */
#include "audio/ramps/FloatParameterSource.h"
#include "tests/support/audio/Signals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumaris {
namespace {

using namespace support;

struct Ramp : testing::Test {
    // A value set before the first block would jump.
    Ramp() { record(source, 1); }

    void idle(int samples) {
        environment.beginCycle();
        environment.endCycle(samples);
    }

    wave::Environment environment{128};
    FloatParameterSource source{environment, 0.0f};
};

TEST_F(Ramp, GlidesLinearlyAndTheLongerTheSmallerTheJump) {
    // A time of -1 or NAN lets the jump decide: 882 samples (20 ms) for 1 and 0.3, more for
    // smaller jumps.
    const struct {
        float jump, timeMs;
        int lengthSamples;
    } cases[] = {{1.0f, -1, 882}, {0.3f, NAN, 882}, {0.1f, -1, 3430}, {0.005f, -1, 6425}, {1.0f, 100, 4410}};
    for (const auto& c : cases) {
        source.setTarget(0.0f, 0.0f);
        source.setTarget(c.jump, c.timeMs);
        const auto line = [&](int i) { return c.jump * std::min(static_cast<float>(i) / c.lengthSamples, 1.0f); };
        EXPECT_LT(largestDifference(record(source, 7000, 77), sampled(line, 7000)), 1e-6f * c.jump) << c.jump;
        EXPECT_TRUE(source.currentOutput().holds(c.jump));
    }
}

TEST_F(Ramp, KeepsTimeWhileNobodyListensAndTurnsFromWhereItIs) {
    source.setTarget(1.0f, 100.0f);
    idle(2205);
    source.setTarget(1.0f, 5.0f);
    // Repeating the target does not restart the glide: 2205 of 4410 samples give 0.5. This sample
    // and 440 idle ones make 2646, hence 0.6 below.
    EXPECT_FLOAT_EQ(record(source, 1)[0], 0.5f);
    idle(440);
    source.setTarget(0.0f);
    const Samples turned = record(source, 2);
    EXPECT_FLOAT_EQ(turned[0], 0.6f);
    EXPECT_LT(turned[1], turned[0]);
}

TEST_F(Ramp, TurnsFromWhereItIsWhenRenderedDirectly) {
    source.setTarget(1.0f, 10.0f);
    source.ramp().render(100);
    idle(100);
    source.setTarget(0.0f, 10.0f);
    // The 100 rendered samples and the cycle that closes them count once, not as 200.
    EXPECT_FLOAT_EQ(source.ramp().render(1)[0], 100.0f / 441);
}

TEST_F(Ramp, JumpsAfterAResetEvenToAValueSetInTheSameBlock) {
    source.setTarget(1.0f);
    record(source, 10);
    environment.reset();
    EXPECT_EQ(record(source, 5), Samples(5, 1.0f));
    environment.settleRamps();
    source.setTarget(0.25f);
    EXPECT_EQ(record(source, 128), Samples(128, 0.25f));
}

TEST_F(Ramp, StaysWithinItsRange) {
    source.setRange(-2.0f, 3.0f);
    for (const auto& [value, held] : {std::pair{7.0f, 3.0f}, {NAN, -2.0f}, {INFINITY, 3.0f}}) {
        source.setTarget(value, 0.0f);
        EXPECT_EQ(record(source, 1)[0], held);
    }
    source.setRange(0.0f, 1.0f);
    EXPECT_EQ(record(source, 1)[0], 1.0f);
}

TEST_F(Ramp, TakesTheShortWayRoundACircle) {
    source.setRange(-1.0f, 2.0f);
    source.ramp().setWrapPeriod(1.0f);
    source.setTarget(0.9f, 0.0f);
    source.setTarget(0.1f, 10.0f);
    const Samples glide = record(source, 442);
    // Upwards from 0.9 it is 0.2 to the target, downwards 0.8. Starting at 0.9 - 1 lets the glide
    // end on 0.1 itself.
    EXPECT_NEAR(glide.front(), -0.1f, 1e-6f);
    EXPECT_EQ(glide.back(), 0.1f);
}

TEST_F(Ramp, SurvivesDaysOfIdling) {
    source.setTarget(0.5f);
    // Three times 2^30 samples overflow a signed 32-bit count; the fourth, below, brings an
    // unsigned one back to 0.
    for (int i = 0; i < 3; ++i)
        idle(1 << 30);
    EXPECT_EQ(record(source, 1)[0], 0.5f);
    idle(1 << 30);
    source.setTarget(1.0f, 10.0f);
    EXPECT_FLOAT_EQ(record(source, 2)[1], 0.5f + 0.5f / 441);
}

} // namespace
} // namespace lumaris
