/*
 * Checks the delay line by feeding it signals whose delayed form is known exactly: impulses for
 * timing, sines for pitch, constants and ramps for gaps and jumps. `Rig` wires a source to a line
 * in one environment, and `record` then draws samples from it. Successive recordings continue the
 * same run, so the lengths of earlier calls decide where a later one begins. Most tests cover both
 * ways of reading, since `Tape` bends pitch while the time glides and `Stretch` fades between
 * heads.
 */
#include "audio/DelayLine.h"
#include "tests/support/audio/Signals.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

using namespace support;
using ReadType = DelayLine::ReadType;

struct Rig {
    Rig(float rateHz, float delayMs, ReadType style, Signal signal) : source(environment, std::move(signal)) {
        environment.setSampleRate(rateHz);
        line.setInput(&source);
        line.readStyle = style;
        line.delayTimeMs.ramp().setTarget(delayMs);
    }

    // Must stay the first member: the source and the line are constructed from it and have to be
    // destroyed before it.
    wave::Environment environment{128};
    SignalSource source;
    DelayLine line{environment};
};

TEST(DelayLine, EchoArrivesOnTime) {
    // The plain cases are rate times delay, such as 44100 * 0.1 = 4410. Others test limits: 5 ms
    // at 8 kHz would be 40 samples but gives 128, and 5 s at 384 kHz would be 1920000 but gives
    // 960000.
    const struct {
        float rateHz, delayMs;
        int echoAt;
    } cases[] = {{44100, 100, 4410}, {48000, 5, 240},        {96000, 33.33f, 3199},
                 {8000, 5, 128},     {192000, 5000, 960000}, {384000, 5000, 960000}};
    for (const auto& c : cases)
        for (const auto style : {ReadType::Tape, ReadType::Stretch})
            for (const bool modulated : {false, true}) {
                Rig rig(c.rateHz, c.delayMs, style, impulse(7));
                SignalSource time(rig.environment, steady(c.delayMs));
                // Null leaves the ramp set by `Rig` in charge, so a connected steady signal has to
                // give the same echo as the ramp.
                rig.line.delayTimeMs.connect(modulated ? &time : nullptr);
                const Samples output = record(rig.line, c.echoAt + 300);
                EXPECT_EQ(output[c.echoAt + 7], 1.0f) << c.rateHz << ' ' << c.delayMs;
                // Of `echoAt + 300` samples all but one must be exactly zero, so the echo is
                // neither smeared nor repeated.
                EXPECT_EQ(std::count(output.data(), output.data() + output.size(), 0.0f), c.echoAt + 299);
            }
}

TEST(DelayLine, TimeChangeBendsThePitchOfTapeOnly) {
    const auto recordSlowingDown = [](ReadType style) {
        Rig rig(44100, 100, style, sine(1000, 44100));
        record(rig.line, 8000);
        // The delay grows by 100 ms within 1000 ms, so tape runs at 0.9 of its speed and 1000 Hz
        // becomes 900 Hz. The glide lasts 44100 samples; skipping 15000 and measuring 20000 stays
        // inside it.
        rig.line.delayTimeMs.ramp().setTarget(200, 1000);
        record(rig.line, 15000);
        return record(rig.line, 20000);
    };
    const Samples tape = recordSlowingDown(ReadType::Tape);
    EXPECT_NEAR(amplitudeAt(tape, 900, 44100), 1.0, 0.02);
    EXPECT_LT(amplitudeAt(tape, 1000, 44100), 0.01);

    const Samples stretch = recordSlowingDown(ReadType::Stretch);
    // Heads at different delays carry the tone in different phases, so its level is measured
    // within a single fade.
    const auto withinOneFade = std::span(stretch).subspan(2000, 1500);
    EXPECT_GT(amplitudeAt(withinOneFade, 1000, 44100), 0.3);
    EXPECT_LT(amplitudeAt(stretch, 900, 44100), 0.05);
}

TEST(DelayLine, StretchFadesTheOldHeadOutInDecibels) {
    // The first head reads ones throughout; the second is placed where nothing was written yet.
    Rig rig(48000, 5, ReadType::Stretch, steady(1.0f));
    SignalSource time(rig.environment, [](int i) { return i == 0 ? 5.0f : 5000.0f; });
    rig.line.delayTimeMs.connect(&time);
    record(rig.line, 4080, 97);
    // The weight falls by 36 dB times `1 - g`, so halfway it is 10^-0.9, about 0.126. Below `g` =
    // 0.1 that curve would never reach zero, so a straight line takes over from the same value,
    // 10^-1.62.
    const auto oldHeadWeight = [](int i) {
        const float g = 1.0f - static_cast<float>(i) / 4080;
        return g > 0.1f ? std::pow(10.0f, -1.8f * (1 - g)) : std::exp(-3.730187844f) * g * 10;
    };
    EXPECT_LT(largestDifference(record(rig.line, 4080, 97), sampled(oldHeadWeight, 4080)), 1e-6f);
}

TEST(DelayLine, MovesBetweenSteadyAndGlidingWithoutAJump) {
    // On a slowly rising signal any misplaced head shows as a step.
    const auto slope = [](int i) { return static_cast<float>(i) * 1e-5f; };
    for (const auto style : {ReadType::Tape, ReadType::Stretch}) {
        Rig rig(44100, 100, style, slope);
        Samples output = record(rig.line, 10000);
        for (const float delayMs : {110.0f, 90.0f}) {
            rig.line.delayTimeMs.ramp().setTarget(delayMs);
            std::ranges::copy(record(rig.line, 60000), std::back_inserter(output));
            // The newest output must be the input from exactly the new delay ago, for instance
            // 4851 samples at 110 ms.
            EXPECT_EQ(output.back(),
                      slope(static_cast<int>(output.size()) - 1 - static_cast<int>(44.1f * delayMs + 0.5f)));
        }
        // Compares each sample with its predecessor. The input rises by 1e-5 per sample, so the
        // limit lets a head advance by about three samples at a time.
        EXPECT_LT(largestDifference(lastOf(output, 129999), std::span(output).first(129999)), 3e-5f);
    }
}

TEST(DelayLine, ReadsAcrossTheSeamOfItsRing) {
    for (const auto style : {ReadType::Tape, ReadType::Stretch}) {
        Rig rig(44100, 10, style, steady(0.5f));
        // Brings the line to 1000 samples before its longest delay, so the 4000 checked samples
        // run past that point while the time changes. With a constant input, any sample from a
        // wrong place differs from 0.5.
        record(rig.line, DelayLine::longestDelaySamples - 1000, 125);
        rig.line.delayTimeMs.ramp().setTarget(11);
        EXPECT_EQ(record(rig.line, 4000, 125), Samples(4000, 0.5f));
    }
}

TEST(DelayLine, ForgetsEverythingOnReset) {
    for (const auto style : {ReadType::Tape, ReadType::Stretch}) {
        Rig rig(44100, 50, style, steady(1.0f));
        record(rig.line, DelayLine::longestDelaySamples + 1000);
        rig.environment.reset();
        // The source goes on sending ones, but 50 ms are 2205 samples and only 500 + 1500 are
        // recorded after the reset. Anything audible would therefore be left over from before.
        EXPECT_EQ(peakLevel(record(rig.line, 500)), 0.0f);
        rig.line.delayTimeMs.ramp().setTarget(60);
        EXPECT_EQ(peakLevel(record(rig.line, 1500)), 0.0f);
    }
}

TEST(DelayLine, StoresOnlyBoundedNumbers) {
    const Samples wild{NAN, INFINITY, -1e9f, 999.0f, NAN};
    Rig rig(44100, 10, ReadType::Tape, until(5, [&](int i) { return wild[i]; }));
    record(rig.line, 441, 5);
    // Not-a-number becomes 0 and everything else is limited to 1000 either way, so 999 passes
    // unchanged. The 441 samples recorded before are the 10 ms of delay.
    EXPECT_EQ(record(rig.line, 5), (Samples{0, 1000, -1000, 999, 0}));
}

TEST(DelayLine, FeedsAnotherLineTrulyWhileNobodyListensToEither) {
    Rig rig(44100, 10, ReadType::Tape, impulse());
    DelayLine writesEarlier(rig.environment);
    writesEarlier.setInput(&rig.source);
    writesEarlier.delayTimeMs.ramp().setTarget(10);
    rig.line.setInput(&writesEarlier);
    // Only the source is drawn from here, yet both lines must keep storing. The echo is due at 441
    // + 441 = 882, which is index 82 of the recording that starts at 800.
    record(rig.source, 800);
    EXPECT_EQ(record(rig.line, 1000), sampled(impulse(882), 1000, 800));
}

} // namespace
} // namespace lumaris
