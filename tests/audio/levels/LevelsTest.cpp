/*
 * Tests the level followers and what acts on them: smoothers, gain adjuster, filter analyzer and
 * trigger. Smoothers are held against a plain double-precision recurrence; the others get steady
 * or stepped signals whose result can be worked out by hand. Signals are swapped between
 * recordings while the state of the tested node carries over, so the order of the steps within a
 * test matters.
 */
#include "audio/levels/FilterAnalyzer.h"
#include "audio/levels/GainAdjuster.h"
#include "audio/levels/SignalSmoother.h"
#include "audio/levels/Trigger.h"
#include "tests/support/audio/Signals.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

using namespace support;

struct Levels : testing::Test {
    wave::Environment environment{128};
    SignalSource source{environment, noise()};
    SignalSmoother::Bank bank{environment};
};

Samples smoothedPlainly(const Samples& input, double cutoffHz, bool rectify) {
    const double c = 2 * std::sin(std::numbers::pi * cutoffHz / 44100);
    double y = 0;
    double v = 0;
    Samples output;
    for (const double x : input) {
        // The output is updated from the old velocity before the velocity sees the new input, so a
        // step shows up one sample late. Swapping the two lines would shift the reference against
        // the smoothers.
        y += c * v;
        v += c * ((rectify ? std::abs(x) : x) - 2 * v - y);
        output.push_back(static_cast<float>(y));
    }
    return output;
}

TEST_F(Levels, SmoothersOfOneBankEachFollowTheirOwnFormula) {
    SignalSource other(environment, noise(1.0f, 2));
    SignalSmoother slow(bank, 5.0f, SignalSmoother::Input::rectified);
    SignalSmoother fast(bank, 300.0f, SignalSmoother::Input::asIs);
    slow.setInput(&source);
    fast.setInput(&other);
    EXPECT_LT(largestDifference(record(slow, 20000, 127), smoothedPlainly(sampled(source.signal, 20000), 5, true)),
              3e-5f);
    // The reference starts from rest, so the smoother has to as well; its input is then sampled
    // from position 20000, where the first recording ended.
    fast.reset();
    const Samples expected = smoothedPlainly(sampled(other.signal, 999, 20000), 300, false);
    EXPECT_LT(largestDifference(record(fast, 999, 5), expected), 1e-6f);
}

TEST_F(Levels, SmootherStartsAfreshAfterBlowingUp) {
    SignalSmoother smoother(bank, 300.0f, SignalSmoother::Input::rectified);
    smoother.setInput(&source);
    for (const float poison : {1e30f, INFINITY, NAN})
        for (const int position : {5, 127}) {
            // Offsets 5 and 127 put the bad sample near the start and at the very end of a
            // 128-sample stretch. 1e30 is finite itself but still drives the state out of bounds.
            const auto poisoned = environment.samplePosition() + position;
            source.signal = [=](int i) { return i == poisoned ? poison : 0.5f; };
            const Samples level = record(smoother, 1024);
            // The bound covers the whole recording, so no trace of the bad sample may reach the
            // output, and the level must be back at 0.5 by its end.
            EXPECT_LE(peakLevel(level), 0.501f);
            EXPECT_NEAR(level.back(), 0.5f, 1e-3f);
        }
}

TEST_F(Levels, AdjusterCutsByTheRatioOfTheLevelsHoweverDeepButNeverBoosts) {
    const struct {
        // The factor is allowed / measured, capped at 1: 0.1 / 50 = 0.002. Two silent levels count
        // as no cut rather than as 0 / 0.
        float measured, allowed, factor;
    } cases[] = {{0, 0, 1}, {0, 1, 1}, {1, 2, 1}, {1, 0.5f, 0.5f}, {1, 0.05f, 0.05f}, {50, 0.1f, 0.002f}, {1, 0, 0}};
    source.signal = steady(0.5f);
    for (const auto& c : cases) {
        SignalSource measured(environment, steady(c.measured));
        SignalSource allowed(environment, steady(c.allowed));
        GainAdjuster adjuster(environment);
        adjuster.setInput(&source);
        adjuster.gain.setTarget(-1.0f, 0.0f);
        // Until levels are set the input passes as it is, and even the gain of -1 has no effect.
        EXPECT_EQ(record(adjuster, 5).back(), 0.5f);
        adjuster.setLevels(measured, allowed);
        EXPECT_FLOAT_EQ(record(adjuster, 5).back(), -0.5f * c.factor);
    }
}

TEST_F(Levels, AdjusterEasesOffHalfWayAtOnceThenSlowlyAndHoldsWhileTheMeasuredLevelIsInaudible) {
    source.signal = steady(1.0f);
    SignalSource measured(environment, steady(1.0f));
    SignalSource allowed(environment, steady(0.1f));
    GainAdjuster adjuster(environment);
    adjuster.setInput(&source);
    adjuster.setLevels(measured, allowed);
    EXPECT_FLOAT_EQ(record(adjuster, 128).back(), 0.1f);

    allowed.signal = steady(1.0f);
    const Samples easing = record(adjuster, 2 * 44100);
    // The new ratio is 1, and the factor jumps from 0.1 to half of that at once.
    EXPECT_FLOAT_EQ(easing.front(), 0.5f);
    // From there it grows with a time constant of 1.5 s. It doubles after 1.5 * ln 2 = 1.04 s, or
    // about 45850 samples, hence the checks at 45000 and 46000.
    EXPECT_NEAR(easing[22050], 0.5 * std::exp(0.5 / 1.5), 1e-3);
    EXPECT_LT(easing[45000], 1.0f);
    EXPECT_EQ(easing[46000], 1.0f);

    measured.signal = steady(5e-5f);
    allowed.signal = steady(0.0f);
    // With a measured level of 5e-5 the factor holds at 1 although nothing is allowed; at 1e-3 the
    // cut comes with the first sample.
    EXPECT_EQ(record(adjuster, 1000).back(), 1.0f);
    measured.signal = steady(1e-3f);
    EXPECT_EQ(record(adjuster, 4).front(), 0.0f);
}

TEST_F(Levels, AdjusterFollowsAQuieterFilterAtOnceOnlyWhileTheCutIsMild) {
    source.signal = steady(1.0f);
    const struct {
        float measuredBefore, ratioBefore, ratioAfter;
    } cases[] = {{2, 0.5f, 1}, {4, 0.25f, 1}, {10, 0.1f, 0.5f}};
    for (const auto& c : cases) {
        SignalSource measured(environment, steady(c.measuredBefore));
        SignalSource allowed(environment, steady(1.0f));
        GainAdjuster adjuster(environment);
        adjuster.setInput(&source);
        adjuster.setLevels(measured, allowed);
        EXPECT_FLOAT_EQ(record(adjuster, 128).back(), c.ratioBefore);
        measured.signal = steady(1.0f);
        EXPECT_NEAR(record(adjuster, 4).front(), c.ratioAfter, 1e-4) << c.measuredBefore;
    }
}

TEST_F(Levels, AnalyzerSaturatesAboveItsThresholdAndFadesInTwentyMilliseconds) {
    FilterAnalyzer analyzer(environment);
    analyzer.setInput(&source);
    source.signal = until(20000, steady(0.01f));
    EXPECT_EQ(record(analyzer, 20000).back(), 1.0f);
    // 882 samples are 20 ms, which is a time constant and not the time to silence: (1 + t) *
    // exp(-t) at t = 1 gives 2 / e.
    EXPECT_NEAR(record(analyzer, 882).back(), 2 / std::numbers::e, 0.001);
}

TEST_F(Levels, TriggerOpensAtOnceAndClosesAfterAnUnbrokenHold) {
    source.signal = [](int i) { return i < 3 ? 0.9f : i < 10 ? 1.0f : i == 500 ? 0.5f : 0.44f; };
    Trigger trigger(environment);
    trigger.setInput(&source);
    const auto gateChanges = [&] {
        std::vector<std::pair<bool, int>> changes;
        for (int start = 0; start < 2000; start += 100) {
            environment.beginCycle();
            // Processing twice within a cycle must give the same events; a second run over the
            // block would disturb the hold or lose changes.
            trigger.process(100);
            for (const auto& event : trigger.process(100))
                changes.emplace_back(event.opened, start + event.offset);
            environment.endCycle(100);
        }
        return changes;
    };
    // 0.9 does not open the gate, 1.0 at sample 3 does. The hold would run out at 9 + 662 = 671,
    // but the 0.5 at sample 500 starts it anew, so the gate closes at 1162.
    EXPECT_EQ(gateChanges(), (std::vector{std::pair{true, 3}, {false, 500 + 662}}));

    source.signal = steady(1.0f);
    trigger.enabled = false;
    EXPECT_TRUE(gateChanges().empty());
}

} // namespace
} // namespace lumaris
