/*
 * Checks the envelope's level against straight lines, as the gate opens and closes and times
 * change midway. At 1000 samples a second a stage of 0.1 s lasts 100 samples, so a level follows
 * from counting the samples recorded since the stage began. The envelope also has to keep time
 * when another source is recorded in its place.
 */
#include "audio/sources/EnvelopeGenerator.h"
#include "audio/levels/Trigger.h"
#include "tests/support/audio/Signals.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

using namespace support;

/// With straight stages, at a rate that makes a millisecond a sample.
class Envelope : public testing::Test {
protected:
    Envelope() {
        environment.setSampleRate(1000);
        set(envelope.attackSeconds, 0.1f);
        set(envelope.decaySeconds, 0.2f);
        set(envelope.sustainLevel, 0.5f);
        set(envelope.releaseSeconds, 0.4f);
    }

    static void set(ParameterInput& input, float value) { input.ramp().setTarget(value, 0.0f); }

    /// The level at the sample that follows the given number.
    float after(int samples) { return record(envelope, samples + 1).back(); }

    // A little more than one sample of the attack, which climbs 0.01 a sample.
    static constexpr float tolerance = 0.011f;

    const EnvelopeGenerator::CurveTable curves;
    wave::Environment environment{128};
    EnvelopeGenerator envelope{environment, curves, EnvelopeGenerator::RunMode::render};
};

TEST_F(Envelope, RunsThroughItsStagesHoweverTheBlocksAreCut) {
    set(envelope.delaySeconds, 0.05f);
    set(envelope.holdSeconds, 0.2f);
    for (const int blockSize : {128, 50, 3, 1}) {
        envelope.requestGateOn();
        const Samples on = record(envelope, 500, blockSize);
        envelope.gateOff();
        const Samples off = record(envelope, 800, blockSize);

        // The hold acts after the gate closes, not between attack and decay: on[252] is already
        // halfway down the decay, while off[195] still sustains. The release then runs from about
        // 200 to 600, with 0.25 at 400.
        const Samples heard{on[51], on[102], on[152], on[252], on[499], off[195], off[400], off[605]};
        EXPECT_LT(largestDifference(heard, Samples{0, 0.5f, 1, 0.75f, 0.5f, 0.5f, 0.25f, 0}), 0.005f) << blockSize;
        EXPECT_TRUE(envelope.isSilent());
    }
}

TEST_F(Envelope, AlwaysCarriesOnFromWhereItIs) {
    envelope.requestGateOn();
    EXPECT_NEAR(after(60), 0.6f, tolerance);
    envelope.gateOff();
    // A release takes its full 400 samples from whatever level it starts at, so 200 of them halve
    // 0.6.
    EXPECT_NEAR(after(200), 0.3f, tolerance) << "released during the attack";
    envelope.requestGateOn();
    // The attack likewise spends its 100 samples on what is left: 0.3 + 0.7 / 2 = 0.65.
    EXPECT_NEAR(after(50), 0.65f, tolerance) << "triggered during the release";

    // after() uses one sample more than its argument, so 51 + 461 = 512 samples have passed since
    // the trigger.
    after(64 * 8 - 52);
    set(envelope.sustainLevel, 0.9f);
    // A new sustain level is approached over the decay time: 100 of 200 samples cover half the way
    // from 0.5 to 0.9.
    EXPECT_NEAR(after(100), 0.7f, tolerance);
    EXPECT_NEAR(after(200), 0.9f, 1e-6f);

    envelope.gateOff();
    // These 192 of 400 samples leave 0.52 of the level; half of the new 1000 then halve that.
    after(191);
    set(envelope.releaseSeconds, 1.0f);
    EXPECT_NEAR(after(500), 0.9f * 0.52f / 2, tolerance) << "a new release time starts the release anew";
}

TEST_F(Envelope, AGateThatClosesDuringTheDelayLeavesItSilent) {
    envelope.requestGateOn();
    after(500);
    envelope.gateOff();
    after(500);

    set(envelope.delaySeconds, 1.0f);
    envelope.requestGateOn();
    after(100);
    envelope.gateOff();
    EXPECT_EQ(peakLevel(record(envelope, 2000)), 0.0f);
}

TEST_F(Envelope, ANewDelayActsOnlyDuringTheDelay) {
    set(envelope.delaySeconds, 1.0f);
    envelope.requestGateOn();
    record(envelope, 128);
    set(envelope.delaySeconds, 0.2f);
    // The 128 samples already waited count towards the new delay. It ends at 200, and sample 255
    // is 55 samples into the attack.
    EXPECT_NEAR(record(envelope, 128).back(), 0.55f, tolerance);

    set(envelope.delaySeconds, 2.0f);
    EXPECT_NEAR(after(44), 1.0f, tolerance);
}

TEST_F(Envelope, ATriggerWorksTheGateEvenWhileNothingListens) {
    SignalSource signal(environment, [](int i) { return i >= 202 && i < 700 ? 1.0f : 0.0f; });
    Trigger trigger(environment);
    trigger.setInput(&signal);
    envelope.setTrigger(&trigger);
    int notices = 0;
    envelope.gateChanged.add([&] { ++notices; });

    const Samples heard = record(envelope, 256);
    EXPECT_EQ(heard[200], 0.0f);
    // The signal rises at 202, but 0.5 at 250 puts the start of the attack at 200.
    EXPECT_NEAR(heard[250], 0.5f, 1e-4f);

    record(signal, 400);
    EXPECT_NEAR(envelope.displayValue(), 0.5f, 1e-6f);
    record(signal, 700);
    EXPECT_TRUE(envelope.isSilent());
    EXPECT_EQ(notices, 2);
}

TEST_F(Envelope, OneThatSkipsWhileUnheardKeepsTime) {
    EnvelopeGenerator skipping(environment, curves, EnvelopeGenerator::RunMode::skipButReadTimes);
    set(skipping.attackSeconds, 0.4f);
    skipping.requestGateOn();
    record(envelope, 200);
    // The 200 samples recorded from the other envelope count here too: half of a 400-sample
    // attack.
    EXPECT_NEAR(record(skipping, 1).back(), 0.5f, 1e-4f);

    skipping.gateOff();
    record(envelope, 200);
    EXPECT_TRUE(skipping.isSilent());
}

TEST_F(Envelope, AResetSilencesIt) {
    envelope.requestGateOn();
    after(50);
    environment.reset();
    EXPECT_EQ(peakLevel(record(envelope, 500)), 0.0f);
}

} // namespace
} // namespace lumaris
