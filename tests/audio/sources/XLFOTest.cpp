/*
 * Checks a step oscillator whose rate comes from a controller, which either passes on a free rate
 * or follows a song's tempo and position. The tests set steps, balance and glides, record whole or
 * partial cycles and look at where the output changes or what it is worth. The phase carries over
 * from one recording to the next, so a test that expects changes at fixed samples has to start at
 * the beginning of a cycle; recording whole cycles leaves it there.
 */
#include "audio/sources/XLFOFreqController.h"
#include "tests/support/audio/Signals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace lumaris {
namespace {

using namespace support;
using SyncMode = XLFOFreqController::SyncMode;

/// At one cycle a second, so that a sample is a 1024th of the cycle.
class StepOscillator : public testing::Test {
protected:
    static constexpr int cycle = 1024;

    StepOscillator() {
        environment.setSampleRate(cycle);
        xlfo.rateHz.connect(&rate);
        setSteps({-1, 1});
    }

    // Sets the count and the values but leaves each step's glide, snap and random settings as they
    // were.
    void setSteps(const std::vector<float>& values) {
        xlfo.stepCount = static_cast<int>(values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            xlfo.steps[i].value = values[i];
    }

    // Lists the samples that differ from the one before. A change on the very first sample goes
    // unseen, since there is nothing to compare it with.
    static std::vector<int> changesIn(const Samples& output) {
        std::vector<int> changes;
        for (int i = 1; i < std::ssize(output); ++i)
            if (output[i] != output[i - 1])
                changes.push_back(i);
        return changes;
    }

    wave::Environment environment{128};
    FloatParameterSource freeRate{environment, 1.0f, 0.0f, 5000.0f};
    XLFO xlfo{environment};
    // Built from the two members above, so it has to be declared after them.
    XLFOFreqController rate{xlfo, freeRate};
};

TEST_F(StepOscillator, BalanceSharesTheCycleOutAmongTheSteps) {
    // The balance is the share of the cycle given to the first half of the steps. At 0.25, two of
    // four steps share 256 samples and the others 768, so changes fall at 128, 256 and 640. With
    // three steps the middle one straddles that point: the first ends at 1024 / 6, rounded up to
    // 171, and the second at 512.
    const struct {
        std::vector<float> steps;
        float balance;
        std::vector<int> changes;
    } cases[] = {
        {{-1, 0, 0.5f, 1}, 0.5f, {256, 512, 768}},
        {{-1, 0, 0.5f, 1}, 0.25f, {128, 256, 640}},
        {{-1, 0, 1}, 0.25f, {171, 512}},
    };
    for (const auto& c : cases) {
        setSteps(c.steps);
        xlfo.balance = c.balance;
        for (const int blockSize : {128, 7, 1})
            EXPECT_EQ(changesIn(record(xlfo, cycle, blockSize)), c.changes);
    }

    record(xlfo, 640);
    xlfo.balance = 0.5f;
    // Sample 640 is phase 0.625, halfway through the second part, which ran from 0.25 to 1.
    // Halfway through the new one, from 0.5 to 1, is 0.75.
    EXPECT_DOUBLE_EQ(xlfo.phase(), 0.75) << "it keeps its place in the half";
}

TEST_F(StepOscillator, GlidesFollowTheirCurves) {
    const std::pair<XLFO::GlideCurve, double (*)(double)> curves[] = {
        {XLFO::GlideCurve::Linear, [](double x) { return x; }},
        {XLFO::GlideCurve::Sqr, [](double x) { return x * x; }},
        {XLFO::GlideCurve::Sqrt, [](double x) { return std::sqrt(x); }},
        {XLFO::GlideCurve::Sine, [](double x) { return (1 + std::sin(std::numbers::pi * (x - 0.5))) / 2; }},
    };
    // A step's own glide and the common one add up: together they take the last half of this step,
    // samples 256 to 512.
    xlfo.steps[0].glide = 0.25f;
    xlfo.glide.ramp().setTarget(0.25f, 0.0f);
    for (const auto& [curve, formula] : curves) {
        xlfo.steps[0].glideFunction = curve;
        const Samples output = record(xlfo, cycle, 37);
        for (int i = 0; i < cycle / 2; ++i)
            ASSERT_NEAR(output[i], -1 + 2 * formula(std::max(i - 256, 0) / 256.0), 1e-6) << i;
        // The second argument is the distance to the next value, not that value. Sample 384 is
        // 0.75 of the way through the step of 512.
        EXPECT_EQ(XLFO::glideValue(-1, 2, 0.5f, curve, 0.75f), output[384]);
        // The common quarter alone covers samples 896 to 1024, and 960 is its middle, between 1
        // and -1.
        EXPECT_FLOAT_EQ(output[960], 0) << "the second step has only the common glide";
    }
}

TEST_F(StepOscillator, TheMiddleStepIsHalfwayAtTheBalancePoint) {
    setSteps({0, 0, 1});
    xlfo.balance = 0.25f;
    xlfo.steps[1].glide = 1.0f;
    const Samples output = record(xlfo, cycle);
    EXPECT_FLOAT_EQ(output[256], 0.5f);
    // The middle step's second half runs from 256 to 512, so 384 is three quarters through the
    // glide.
    EXPECT_FLOAT_EQ(output[384], 0.75f);
}

TEST_F(StepOscillator, AFastOneAlwaysGlidesAndShowsItsHighestStep) {
    environment.setSampleRate(80000);
    freeRate.setTarget(5000, 0.0f);
    // At 5000 Hz a cycle is 16 samples, 8 to a step. The glide fills each step although none is
    // set, rising by 0.25 a sample.
    const Samples triangle{-1, -0.75f, -0.5f, -0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 0.75f};
    EXPECT_LT(largestDifference(record(xlfo, 10), triangle), 1e-5f);
    EXPECT_TRUE(xlfo.currentOutput().audioRate);
    EXPECT_EQ(xlfo.latestOutput().maxStepValue, 1.0f);
}

TEST_F(StepOscillator, ADisplayShowsTheHighestStepOfAFastOneAndTheCurrentValueOfASlowOne) {
    // Each case ends on a block that starts halfway through the cycle.
    const struct {
        std::vector<float> steps;
        float rateHz;
        bool audioRate;
        float shown;
    } cases[] = {
        {{-1, 1, 0.25f, -0.5f}, 1, false, 0.25f}, {{-1, 1, 0.25f, -0.5f}, 5, false, 0.25f},
        {{-1, 1, 0.25f, -0.5f}, 6, true, 1},      {{-1, -0.5f}, 6, false, -1},
        {{-1, -0.5f}, 11, true, -0.5f},
    };
    for (const auto& c : cases) {
        setSteps(c.steps);
        freeRate.setTarget(c.rateHz, 0.0f);
        xlfo.retrigger();
        // The last of the five blocks starts at sample 512: 2.5 cycles at 5 Hz, but 3 whole ones
        // at 6 Hz, which is why the slow pair of steps shows its first value there.
        record(xlfo, 640, 128);

        const wave::Block output = xlfo.currentOutput();
        const XLFO::LatestOutput latest = xlfo.latestOutput();
        EXPECT_EQ(output.audioRate, c.audioRate) << c.rateHz;
        EXPECT_FALSE(output.constant);
        EXPECT_EQ(latest.audioRate, c.audioRate) << c.rateHz;
        EXPECT_EQ(latest.firstSample, output[0]);
        EXPECT_EQ(c.audioRate ? latest.maxStepValue : latest.firstSample, c.shown) << c.rateHz;
    }
}

TEST_F(StepOscillator, SnapRoundsToSemitones) {
    // A semitone is 1/12: 0.1 is 1.2 of them and rounds to 1, while -0.05 is -0.6 and rounds to
    // -1.
    setSteps({0.1f, -1, 1, -0.05f});
    for (auto& step : xlfo.steps)
        step.snap = true;
    const Samples output = record(xlfo, cycle);
    EXPECT_LT(largestDifference(Samples{output[0], output[256], output[512], output[768]},
                                Samples{1.0f / 12, -1, 1, -1.0f / 12}),
              1e-6f);
}

TEST_F(StepOscillator, RandomStepsHoldAClearlyNewValueEachTime) {
    for (const int count : {1, 2, 4}) {
        xlfo.stepCount = count;
        for (auto& step : xlfo.steps)
            step.random = true;
        record(xlfo, cycle);

        const Samples output = record(xlfo, 20 * cycle, 100);
        const auto changes = changesIn(output);
        // Each step draws a new value, even when a single step repeats; the first of them falls on
        // sample 0, which changesIn cannot report.
        EXPECT_EQ(std::ssize(changes), 20 * count - 1);
        for (const int at : changes)
            EXPECT_GE(std::abs(output[at] - output[at - 1]), 0.1999f);
        EXPECT_LE(peakLevel(output), 1.0f);
    }
}

TEST_F(StepOscillator, AnyPhaseOffsetOrSongPositionLandsInTheCycle) {
    SignalSource offset(environment, steady(-0.25f));
    xlfo.phaseOffset.connect(&offset);
    // An offset of -0.25 starts at phase 0.75, in the second step, so the cycle wraps at 256 and
    // changes step at 768. The 1 means that sample 0 still differs from those after it.
    EXPECT_EQ(changesIn(record(xlfo, cycle)), (std::vector{1, 256, 768}));

    offset.signal = noise(100.0f);
    EXPECT_EQ(peakLevel(record(xlfo, cycle)), 1.0f);

    // In floating point 1 - 1e-20 rounds to 1, which is already outside the cycle, and an infinite
    // song position has no fractional part to use.
    offset.signal = steady(-1e-20f);
    xlfo.sync(120, std::numeric_limits<float>::infinity(), 1);
    EXPECT_EQ(peakLevel(record(xlfo, cycle)), 1.0f);
}

TEST_F(StepOscillator, SyncFollowsTheSongAndARetriggerMovesItsOrigin) {
    const auto phaseAt = [&](float tempoBpm, float beats) {
        rate.setTransport(tempoBpm, beats);
        environment.settleRamps();
        record(xlfo, 128);
        return xlfo.phase();
    };
    constexpr double block = 128.0 / cycle;

    rate.syncMode = SyncMode::Bar;
    // Six beats are 1.5 bars, hence phase 0.5. At 120 a bar lasts two seconds, so a block adds
    // half of its own length.
    EXPECT_DOUBLE_EQ(phaseAt(120, 6), 0.5 + 0.5 * block);
    EXPECT_DOUBLE_EQ(phaseAt(0, 6), 0.5 + 1.0 * block) << "a song that stands still, at no tempo, runs on at 120";

    xlfo.retrigger();
    // The retrigger made beat 6 the origin, so beat 7 is a quarter of a bar in.
    EXPECT_DOUBLE_EQ(phaseAt(60, 7), 0.25 + 0.25 * block);

    xlfo.alignWithSong();
    rate.syncMode = SyncMode::Quarter;
    rate.multiplier.ramp().setTarget(0.5f);
    // With the origin back at the song's start, 8.5 beats at half speed are 4.25 cycles.
    EXPECT_DOUBLE_EQ(phaseAt(120, 8.5f), 0.25 + 1.0 * block);
}

TEST_F(StepOscillator, ReportsOnlyHalvesThatLastLongEnoughToSee) {
    int reports = 0;
    xlfo.halfChanged.add([&] { ++reports; });
    FloatParameterSource somethingElse(environment, 0.0f);

    record(somethingElse, cycle * 3 / 4);
    EXPECT_TRUE(xlfo.isInSecondHalf()) << "it runs while nothing reads it";
    record(somethingElse, cycle / 4);
    freeRate.setTarget(16, 0.0f);
    record(somethingElse, cycle);
    // Both reports come from the first cycle, whose halves last 512 samples. At 16 Hz a half lasts
    // 32 and goes unreported.
    EXPECT_EQ(reports, 2);
}

} // namespace
} // namespace lumaris
