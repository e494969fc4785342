/*
 * Holds the mixing nodes against per-sample formulas built from three noise sources with different
 * seeds. The fixture samples the formula at the current position and compares it with what the
 * node delivers. Besides the sums, the tests watch for saved work: inputs that are not pulled,
 * buffers passed on without a copy, and blocks marked as constant.
 */
#include "audio/mixing/MidSideConverter.h"
#include "audio/mixing/Mixer.h"
#include "audio/mixing/Router.h"
#include "audio/mixing/StaticMixer.h"
#include "audio/mixing/VolumeFilter.h"
#include "tests/support/audio/Signals.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

using namespace support;

struct Mixing : testing::Test {
    /// Holds the producer against a formula over blocks of an odd length.
    float errorOf(wave::Producer& producer, const Signal& expected, int count = 100) {
        // The position has to be read before recording, which moves it on; the formula would
        // otherwise be sampled too late.
        const Samples wanted = sampled(expected, count, static_cast<int>(environment.samplePosition()));
        return largestDifference(record(producer, count, 13), wanted);
    }

    wave::Environment environment{128};
    SignalSource a{environment, noise(1.0f, 1)};
    SignalSource b{environment, noise(1.0f, 2)};
    SignalSource c{environment, noise(1.0f, 3)};
};

TEST_F(Mixing, MixerSumsThroughUnityConstantAndMovingGains) {
    Mixer mixer(environment, 4);
    mixer.connect(0, a);
    mixer.connect(1, b);
    // The third argument is a signal that drives this input's gain, so c is multiplied by a. Input
    // 2 stays unconnected and must add nothing.
    mixer.connect(3, c, &a);
    for (const float first : {1.0f, 0.5f, 0.0f})
        for (const float second : {1.0f, 0.25f, 0.0f}) {
            // A ramp time of 0 puts the gain in force at once, so the formula needs no fade.
            mixer.input(0).gain.ramp().setTarget(first, 0.0f);
            mixer.input(1).gain.ramp().setTarget(second, 0.0f);
            const auto sum = [&](int i) { return (first + c.signal(i)) * a.signal(i) + second * b.signal(i); };
            EXPECT_LT(errorOf(mixer, sum), 1e-6f) << first << ' ' << second;
        }
}

TEST_F(Mixing, MixerNeitherPullsMutedInputsNorCopiesALoneOne) {
    Mixer mixer(environment, 2);
    mixer.connect(0, a);
    mixer.connect(1, b);
    mixer.input(0).gain.ramp().setTarget(0.0f, 0.0f);
    record(mixer, 10);
    // Compares addresses, not samples: a single audible input at unity gain is handed on in its
    // own buffer.
    EXPECT_EQ(mixer.currentOutput().samples, b.currentOutput().samples);

    mixer.input(1).gain.ramp().setTarget(0.0f, 0.0f);
    EXPECT_EQ(record(mixer, 10), Samples(10, 0.0f));
    EXPECT_EQ(a.producedBlocks, 0);
}

TEST_F(Mixing, MixerFindsTheLargestMagnitude) {
    Mixer mixer(environment, 2, Mixer::CombineMode::largestMagnitude);
    mixer.connect(0, a);
    mixer.connect(1, b);
    mixer.input(1).gain.ramp().setTarget(0.5f, 0.0f);
    // Gains apply before the magnitudes are compared, and the result has no sign. The match must
    // be exact.
    EXPECT_EQ(errorOf(mixer, [&](int i) { return std::max(std::abs(a.signal(i)), 0.5f * std::abs(b.signal(i))); }), 0);
}

TEST_F(Mixing, StaticMixerIsConstantOnlyIfAllItsInputsAre) {
    FloatParameterSource one(environment, 1.0f);
    FloatParameterSource half(environment, 0.5f);
    StaticMixer mixer(environment);
    mixer.addInput(one, 0.5f);
    mixer.addInput(half, 0.5f);
    // 1.0 * 0.5 + 0.5 * 0.5 = 0.75.
    EXPECT_EQ(errorOf(mixer, steady(0.75f)), 0);
    EXPECT_TRUE(mixer.currentOutput().constant);

    // One changing input is enough to clear the mark; the two constant ones still add their 0.75.
    mixer.addInput(a, 1.0f);
    EXPECT_EQ(errorOf(mixer, [&](int i) { return 0.75f + a.signal(i); }), 0);
    EXPECT_FALSE(mixer.currentOutput().constant);
}

TEST_F(Mixing, RouterCrossfadesInTwentyMilliseconds) {
    Router router(environment, {&a, &b, &c});
    EXPECT_EQ(errorOf(router, a.signal), 0);
    router.selection = 2;
    const auto fade = [&](int i) {
        // The first check used up 100 samples, so the fade starts at position 100. It takes 882
        // samples, 20 ms at 44100 Hz, and the 1000 recorded ones reach beyond its end.
        const float share = std::min(static_cast<float>(i - 100) / 882, 1.0f);
        return (1 - share) * a.signal(i) + share * c.signal(i);
    };
    EXPECT_LT(errorOf(router, fade, 1000), 1e-6f);
    // The source between the old and the new selection is never pulled.
    EXPECT_EQ(b.producedBlocks, 0);
}

TEST_F(Mixing, MidSideConvertsThereAndBack) {
    MidSideConverter encoder(environment, MidSideConverter::Conversion::toMidSide);
    MidSideConverter decoder(environment, MidSideConverter::Conversion::toLeftRight);
    encoder.connect(0, a);
    encoder.connect(1, b);
    decoder.connect(0, encoder.output(0));
    decoder.connect(1, encoder.output(1));
    EXPECT_LT(errorOf(encoder.output(0), [&](int i) { return (a.signal(i) + b.signal(i)) / 2; }), 1e-6f);
    EXPECT_LT(errorOf(encoder.output(1), [&](int i) { return (a.signal(i) - b.signal(i)) / 2; }), 1e-6f);
    // The halving sits in the encoder alone: (a + b) / 2 + (a - b) / 2 = a, so the decoder just
    // adds and subtracts.
    EXPECT_LT(errorOf(decoder.output(0), a.signal), 1e-6f);
    EXPECT_LT(errorOf(decoder.output(1), b.signal), 1e-6f);
}

TEST_F(Mixing, VolumeScalesEachSample) {
    VolumeFilter filter(environment);
    filter.setInput(&a);
    // The volume follows another signal sample by sample, so a value held for a block would fail
    // the exact comparison.
    filter.volume.connect(&b);
    EXPECT_EQ(errorOf(filter, [&](int i) { return a.signal(i) * b.signal(i); }), 0);
}

} // namespace
} // namespace lumaris
