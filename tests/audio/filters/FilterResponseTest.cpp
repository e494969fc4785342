/*
 * Compares the two filter kinds with independent models: measured gains with analogue formulas,
 * and the vectorised cascade with a plain one that works sample by sample. The `Filters` fixture
 * feeds one source into a `GenericFilter`, to which each test attaches a unit, either private or
 * shared with other filters. The remaining tests cover sharing, coefficient updates, the mix, very
 * low cut-offs and recovery from extreme input. Time in the environment runs on between
 * recordings, so signals that must start at a known moment are placed relative to
 * `samplePosition()`.
 */
#include "audio/filters/BiQuadFilter.h"
#include "audio/filters/StateVariableFilter.h"
#include "tests/support/audio/Signals.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace lumaris {
namespace {

using namespace support;
using Response = GenericFilter::Response;
using Slope = GenericFilter::Slope;

constexpr Response responses[] = {Response::lowPass, Response::highPass, Response::bandPass};
// Each stage adds 12 dB per octave, so 48 dB need four.
constexpr std::pair<Slope, int> slopesAndStages[] = {{Slope::db12, 1}, {Slope::db24, 2}, {Slope::db48, 4}};
constexpr double pi = std::numbers::pi;

struct Filters : testing::Test {
    Filters() { filter.setInput(&source); }

    void tune(float cutoffHz, float peak) {
        // The cut-off is set as a logarithm, so 1000 Hz is about 9.97. The ramp time of zero keeps
        // a glide out of the measurement.
        filter.frequencyLog2Hz.ramp().setTarget(std::log2(cutoffHz), 0.0f);
        filter.peak.ramp().setTarget(peak, 0.0f);
    }

    double measuredGain(double frequencyHz) {
        // The state-variable filter has a cubic term, clamps and a clipper. At this level they
        // hardly act, so the result can be compared with a linear theory.
        constexpr float quiet = 0.01f;
        source.signal = sine(frequencyHz, environment.sampleRate(), quiet);
        // Discarded, so that the transient from the previous signal or setting has died away
        // before the gain is measured.
        record(filter, 1000);
        return amplitudeAt(record(filter, 2000), frequencyHz, environment.sampleRate()) / quiet;
    }

    /// Compares with a theory, given a stage and the frequency relative to the cut-off, for every response and slope.
    void expectResponse(const std::function<double(Response, int, double)>& stageGain, double toleranceDb) {
        for (const Response response : responses)
            for (const auto& [slope, stages] : slopesAndStages)
                for (const double frequencyHz : {500.0, 1000.0, 2000.0}) {
                    filter.response = response;
                    filter.slope = slope;
                    double expected = 1.0;
                    // Stages in series multiply their gains. Their errors in decibels add up, so
                    // the tolerance below grows with the number of stages: 0.05 dB becomes 0.2 dB
                    // for four.
                    for (int stage = 0; stage < stages; ++stage)
                        expected *= stageGain(response, stage, frequencyHz);
                    EXPECT_NEAR(decibels(measuredGain(frequencyHz)), decibels(expected), toleranceDb * stages)
                        << static_cast<int>(response) << ", " << stages << " stages, " << frequencyHz << " Hz";
                }
    }

    wave::Environment environment{128};
    SignalSource source{environment, noise()};
    BiQuadFilter biquad{environment};
    StateVariableFilter svf{environment};
    // Declared last and so destroyed first, while the units that it may be attached to still
    // exist.
    GenericFilter filter{environment};
};

/// An analogue two-pole filter at a frequency relative to its cut-off.
double twoPoleGain(Response response, double ratio, double damping) {
    const double numerator = response == Response::lowPass    ? 1.0
                             : response == Response::highPass ? ratio * ratio
                                                              : ratio;
    // At the cut-off the real part vanishes and the gain is 1 / damping: a damping of √2 gives
    // 0.707, or -3 dB. A damping of 0 would divide by zero there.
    return numerator / std::abs(std::complex(1.0 - ratio * ratio, damping * ratio));
}

/// Both kinds give the full peak to their first stage only, and a small resonance that follows it to the others.
double peakOfStage(int stage, double peak) {
    // With a peak of 0.6 the four stages get 0.6, 0.063, 0.042 and 0.021.
    return stage == 0 ? peak : (4 - stage) * 0.035 * peak;
}

double dampingOf(double resonance) {
    // No resonance gives 2, two equal real poles; 0.5 gives about 0.32, a gain of about 3.1 at the
    // cut-off; 1 would leave no damping at all.
    return 2 * (1 - std::pow(resonance, 0.25));
}

TEST_F(Filters, BiQuadMatchesItsAnaloguePrototype) {
    filter.setPrivateUnit(biquad);
    for (const float peak : {0.0f, 0.6f}) {
        tune(1000, peak);
        const auto theory = [=](Response response, int stage, double frequencyHz) {
            // The bilinear transform bends the frequency axis, so the theory uses the ratio of the
            // tangents: 2000 Hz counts as about 2.01 times the cut-off, not 2. The fixed 44100
            // must match the environment's initial rate, which this test leaves alone.
            const double ratio = std::tan(pi * frequencyHz / 44100) / std::tan(pi * 1000 / 44100);
            const double stagePeak = peakOfStage(stage, peak);
            // Serves as damping and as factor for the band-pass, which therefore has gain 1 at its
            // centre whatever the peak. The other responses are not scaled and do rise with it.
            const double width = 1 - 0.5 * stagePeak;
            return response == Response::bandPass
                       ? width * twoPoleGain(response, ratio, width)
                       : twoPoleGain(response, ratio, std::lerp(std::sqrt(2), 0.02, stagePeak));
        };
        expectResponse(theory, 0.05);
    }
}

TEST_F(Filters, StateVariableMatchesItsAnaloguePrototype) {
    // The theory here has no correction for a bent frequency axis. The higher rate keeps the
    // deviation small, and the tolerance is wider than for the biquad.
    environment.setSampleRate(96000);
    filter.setUnit(svf);
    for (const float peak : {0.0f, 0.5f}) {
        tune(1000, peak);
        const auto theory = [=](Response response, int stage, double frequencyHz) {
            return twoPoleGain(response, frequencyHz / 1000, dampingOf(peakOfStage(stage, peak)));
        };
        expectResponse(theory, 0.45);
    }
}

/// The state-variable filter one sample, one stage and one operation at a time.
struct PlainCascade {
    // Advances the state by one sample, so it must be called exactly once per sample, in order.
    // The output of each stage is the input of the next.
    double next(double input, Response response, int stages, const SvfCascade::Coefficients& c, int lane) {
        double x = c.inputGain[lane] * input;
        for (int stage = 0; stage < stages; ++stage) {
            auto& [low, band] = states[stage];
            const double cubic = stage == 0 ? c.cubic[lane] : 0.0;
            double high = 0;
            // The order within a pass matters: `low` takes the old `band`, `high` takes the new
            // `low`, and `band` moves last. The high output is thus the one computed before the
            // final move of `band`.
            for (int pass = 0; pass < 3; ++pass) {
                low += c.f[lane] * band;
                high = x - c.q[stage][lane] * band - low;
                band += c.f[lane] * high - cubic * band * band * band;
            }
            // The states are limited after the three passes, not within them, and before `low` or
            // `band` is handed on.
            band = std::clamp(band, -1.0, 1.0);
            low = std::clamp(low, -10.0, 10.0);
            x = response == Response::lowPass ? low : response == Response::highPass ? high : band;
        }
        const double driven = std::clamp(x * c.clipScale[lane], -40.0, 40.0);
        // The clipper is lopsided: both halves have slope 1 at zero, but the positive one can
        // approach 5.24 and the negative one only -1.57. The 0.3 must equal the value given to
        // `ClipTable` in the test below.
        return (driven >= 0 ? std::atan(0.3 * driven) / 0.3 : std::atan(driven)) * c.outputGain[lane];
    }

    // Holds `low` and `band` of each stage, starting at zero and kept between calls.
    std::pair<double, double> states[4]{};
};

TEST(SvfCascade, EveryLaneMatchesThePlainFormulaClampsAndClipperIncluded) {
    const StateVariableFilter::ClipTable clip(0.3f);
    // The lanes differ in nearly every coefficient, so a value taken from the wrong lane shows up
    // as a mismatch.
    const SvfCascade::Coefficients c{.f = {0.002f, 0.05f, 0.3f, 0.95f},
                                     .q = {Float4(2.0f, 0.3f, 1.0f, 1.1f), 0.9f, 1.0f, 1.1f},
                                     .cubic = {0.0f, 0.02f, 0.001f, 0.1f},
                                     .inputGain = 1.4f,
                                     .clipScale = {0.1f, 1.0f, 10.0f, 4.0f},
                                     .outputGain = {1.0f, 0.7f, 0.07f, 0.2f}};
    const Float4 amplitudes(1.0f, 2.0f, 20.0f, 0.3f);
    for (const Response response : responses)
        for (const int stages : {1, 2, 4}) {
            SvfCascade cascade;
            PlainCascade plain[Float4::lanes];
            // Twenty blocks of 25 samples go through the same cascade, so the state has to survive
            // from one `process` call to the next.
            for (int start = 0; start < 500; start += 25) {
                const Samples input = sampled(noise(), 25, start);
                std::vector<Float4> frames(25);
                std::ranges::transform(input, frames.begin(), [&](float x) { return x * amplitudes; });
                cascade.process(frames, response, stages, c, clip);
                for (int i = 0; i < 25; ++i)
                    for (int lane = 0; lane < Float4::lanes; ++lane)
                        ASSERT_NEAR(frames[i][lane],
                                    plain[lane].next(input[i] * amplitudes[lane], response, stages, c, lane), 1e-4);
            }
        }
}

TEST_F(Filters, SharingAUnitSoundsLikeHavingItAlone) {
    const auto recordBeside = [&](int others, bool shared) {
        // Declared before the neighbours, so that they are destroyed first and never outlive the
        // unit that they share.
        StateVariableFilter unit(environment);
        SignalSource loud(environment, noise(5.0f, 9));
        std::vector<std::unique_ptr<GenericFilter>> neighbours;
        for (int i = 0; i < others; ++i) {
            neighbours.push_back(std::make_unique<GenericFilter>(environment));
            neighbours.back()->setInput(&loud);
            neighbours.back()->mix.ramp().setTarget(i == 1 ? 0.0f : 1.0f, 0.0f);
            neighbours.back()->setUnit(unit);
        }
        shared ? filter.setUnit(unit) : filter.setPrivateUnit(unit);
        // The position keeps growing from one run to the next, so the impulse is placed at the
        // current one to start each recording alike.
        source.signal = impulse(static_cast<int>(environment.samplePosition()));
        Samples output = record(filter, 500, 7 + 40 * others);
        for (const auto& neighbour : neighbours)
            EXPECT_TRUE(neighbour->hasProduced());
        // Takes the fixture's filter off the local unit before that unit is destroyed at the end
        // of the lambda.
        filter.setPrivateUnit(biquad);
        return output;
    };
    tune(800, 0.7f);
    const Samples alone = recordBeside(0, false);
    // Without this check, silence in every run would pass as equality.
    EXPECT_GT(peakLevel(alone), 0.01f);
    // Together with the tested filter, up to three neighbours fill all lanes of the unit. The
    // outputs must be equal to the bit, although the neighbours play louder noise.
    for (int others = 0; others < Float4::lanes; ++others)
        EXPECT_EQ(recordBeside(others, true), alone);
}

TEST_F(Filters, CoefficientsFollowALeapAtOnceAndASmallMoveAtTheNextMultipleOf32) {
    SignalSource frequency(environment, steady(10.0f));
    filter.frequencyLog2Hz.connect(&frequency);
    // Counts noise and frequency from the start of the run, so two runs differ only from sample 45
    // on, and only by the size of the move.
    const auto recordMoveAt45 = [&](float octaves) {
        const auto start = static_cast<int>(environment.samplePosition());
        source.signal = [=](int i) { return noise()(i - start); };
        frequency.signal = [=](int i) { return i - start < 45 ? 10.0f : 10.0f + octaves; };
        environment.reset();
        return record(filter, 128);
    };
    // A leap of 0.11 octaves must be heard at sample 45 itself. A move of 0.09 waits until 64, the
    // next multiple of 32.
    for (const bool clean : {false, true})
        for (const auto& [octaves, firstChange] : {std::pair{0.11f, 45}, {-0.09f, 64}}) {
            clean ? filter.setPrivateUnit(biquad) : filter.setUnit(svf);
            const Samples still = recordMoveAt45(0.0f);
            EXPECT_EQ(std::ranges::mismatch(still, recordMoveAt45(octaves)).in1 - still.begin(), firstChange);
        }
}

TEST_F(Filters, MixCrossfadesToTheUntouchedInput) {
    filter.setPrivateUnit(biquad);
    filter.response = Response::highPass;
    // A high-pass turns a constant into silence once settled, so what is heard during the fade is
    // the share of the untouched input alone.
    source.signal = steady(1.0f);
    tune(5000, 0.0f);
    record(filter, 1000);
    filter.mix.ramp().setTarget(0.0f);
    // The fade takes 882 samples, 20 ms at 44.1 kHz. The remaining samples of the 1200 check that
    // it stays at the full input.
    const auto fadeIn = [](int i) { return std::min(static_cast<float>(i) / 882, 1.0f); };
    EXPECT_LT(largestDifference(record(filter, 1200, 99), sampled(fadeIn, 1200)), 1e-6f);
    EXPECT_EQ(filter.currentOutput().samples, source.currentOutput().samples);
}

TEST_F(Filters, BiQuadIsStableAtTheLowestCutOffs) {
    environment.setSampleRate(192000);
    filter.setPrivateUnit(biquad);
    source.signal = steady(0.5f);
    for (const float cutoffHz : {4.8f, 14.8f}) {
        tune(cutoffHz, 0.0f);
        // One second is about 21 time constants at 4.8 Hz, so the output must have settled at the
        // constant input. Rounding errors in the tiny coefficients would show as drift or a wrong
        // level.
        EXPECT_NEAR(record(filter, 192000).back(), 0.5f, 1e-4f);
    }
}

TEST_F(Filters, BothKindsRecoverFromAnyInput) {
    filter.slope = Slope::db48;
    filter.response = Response::highPass;
    tune(1000, 0.0f);
    for (const bool clean : {false, true})
        for (const float poison : {1e30f, INFINITY, NAN}) {
            clean ? filter.setPrivateUnit(biquad) : filter.setUnit(svf);
            source.signal = impulse(static_cast<int>(environment.samplePosition()) + 9, poison);
            EXPECT_LT(peakLevel(record(filter, 256)), 20.0f);
            // A tone far above the cut-off must pass almost unchanged again, which fails if an
            // infinite or not-a-number value stays in the filter's state.
            EXPECT_NEAR(measuredGain(10000), 1.0, 0.25);
        }
}

} // namespace
} // namespace lumaris
