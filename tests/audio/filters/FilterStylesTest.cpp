/*
 * Checks by measurement that each style file gives the multi-design filter its own distortion,
 * ringing and level. The loader fills one list in the order of the styles table, so an index picks
 * the same style in the table, the list and the filter. The fixture wires a signal source to the
 * filter; a test sets up a case, then records samples pulled through it. The last test does
 * without the fixture and feeds hand-made bytes to a single style's reader.
 */
#include "audio/filters/BiQuadFilter.h"
#include "audio/filters/MultiDesignFilter.h"
#include "base/files/BinaryDataReader.h"
#include "base/files/BinaryDataWriter.h"
#include "base/platform/Module.h"
#include "tests/support/audio/Signals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumaris {
namespace {

using namespace support;

constexpr double never = -200.0;

const struct {
    const char* file;
    float factor;
    double distortionPercent; ///< At -12 dB and peak 0.
    double oscillationDb;     ///< At 1 kHz and peak 1.
} styles[] = {{"Unara.fil", 1.8f, 0.3, -11}, {"Gentle.fil", 1, 0.01, never},  {"Raw.fil", 1, 4, -2},
              {"Tube.fil", 1, 0.8, -12},     {"Metal.fil", 1, 0.2, 0},        {"EasyGoing.fil", 1, 0.02, never},
              {"Smooth.fil", 1, 0.01, -12},  {"Monopoly.fil", 1.4f, 2.2, -5}, {"Cheap.fil", 1, 0.14, -11},
              {"Extreme.fil", 1, 6, -7}};
constexpr int styleCount = std::size(styles);
// Must stay the position of Extreme.fil in the table, since several tests rely on that style's
// strong ringing and early saturation.
constexpr int extremeIndex = 9;

MultiDesignFilter::Style loadStyles() {
    MultiDesignFilter::Style list;
    for (const auto& style : styles)
        list.addStyle(style.file, style.factor);
    return list;
}

struct FilterStyles : testing::Test {
    FilterStyles() { filter.setInput(&source); }

    void choose(int styleIndex, float cutoffHz, float peak, Signal signal) {
        environment.reset();
        filter.styleIndex = styleIndex;
        filter.frequencyLog2Hz.ramp().setTarget(std::log2(cutoffHz));
        filter.peak.ramp().setTarget(peak);
        source.signal = std::move(signal);
    }

    double ringingDb(int styleIndex, float cutoffHz) {
        // Signals are functions of the absolute sample position, so the impulse is placed at the
        // current one to strike as the recording starts. What is left in the last 1000 of 30000
        // samples is the filter's own oscillation.
        choose(styleIndex, cutoffHz, 1.0f, impulse(static_cast<int>(environment.samplePosition())));
        return decibels(peakLevel(lastOf(record(filter, 30000), 1000)));
    }

    // The order of these members matters: the unit takes the list and the filter takes the unit,
    // so each is constructed after what it refers to.
    const MultiDesignFilter::Style list = loadStyles();
    wave::Environment environment{128};
    SignalSource source{environment, noise()};
    MultiDesignFilter::ParallelUnit unit{environment, list};
    MultiDesignFilter filter{unit};
};

TEST_F(FilterStyles, FilesKeepTheFilterWithinItsLimits) {
    for (int index = 0; index < styleCount; ++index) {
        // With four-byte values, three floats and three tables of a count and 121 cells take 12 +
        // 3 * 488 = 1476 bytes, which leaves 8 for the header.
        EXPECT_EQ(openResource(styles[index].file).size(), 1484u);
        for (const float frequencyLog2Hz : {-5.0f, 4.0f, 10.0f, 16.2064f, 30.0f}) {
            EXPECT_EQ(list[index].lookup(frequencyLog2Hz, 0.0f).resonance, 0.0f);
            EXPECT_EQ(list[index].lookup(frequencyLog2Hz, NAN).cubic, 0.0f);
            const auto [resonance, cubic, clipScale] = list[index].lookup(frequencyLog2Hz, 7.0f);
            EXPECT_TRUE(resonance > 0.5f && resonance <= 4.3f && cubic > 0.0f && cubic <= 0.1f && clipScale <= 10.0f);
        }
    }
}

TEST_F(FilterStyles, EachDistortsAndOscillatesInItsOwnMeasure) {
    for (int index = 0; index < styleCount; ++index) {
        SCOPED_TRACE(styles[index].file);
        // A period of 441 Hz is 100 samples, so 4000 samples hold 40 whole periods and the
        // harmonics can be measured without leakage between them.
        choose(index, 75000, 0.0f, sine(441, 44100, 0.25f));
        const Samples tone = record(filter, 4000);
        double overtones = 0.0;
        for (int harmonic = 2; harmonic < 8; ++harmonic)
            overtones = std::hypot(overtones, amplitudeAt(tone, 441.0 * harmonic, 44100));
        // Comparing in decibels makes the tolerance a ratio: 6 dB is about a factor of two, so 0.3
        // % accepts roughly 0.15 % to 0.6 %.
        EXPECT_NEAR(decibels(100 * overtones / amplitudeAt(tone, 441, 44100)),
                    decibels(styles[index].distortionPercent), 6.0);

        if (styles[index].oscillationDb == never)
            EXPECT_LT(ringingDb(index, 1000), -80.0);
        else
            EXPECT_NEAR(ringingDb(index, 1000), styles[index].oscillationDb, 1.5);
    }
}

TEST_F(FilterStyles, FullPeakStaysNearFullScaleForEveryResponseSlopeAndRate) {
    for (const float rateHz : {44100.0f, 96000.0f, 192000.0f}) {
        environment.setSampleRate(rateHz);
        for (int index = 0; index < styleCount; ++index)
            for (const auto response : {GenericFilter::Response::lowPass, GenericFilter::Response::highPass,
                                        GenericFilter::Response::bandPass})
                for (const auto slope :
                     {GenericFilter::Slope::db12, GenericFilter::Slope::db24, GenericFilter::Slope::db48})
                    for (const float cutoffHz : {5.0f, 100.0f, 1000.0f, 10000.0f, 75000.0f}) {
                        filter.response = response;
                        filter.slope = slope;
                        choose(index, cutoffHz, 1.0f, noise(1.0f, 3));
                        const Samples fullScale = record(filter, 3000);
                        ASSERT_LT(peakLevel(fullScale), 3.0f) << styles[index].file << ' ' << rateHz << ' ' << cutoffHz;
                        // A gain of 63 is about +36 dB. No reset comes between, so the overload
                        // hits a filter that is already ringing, and only finite output is asked
                        // for.
                        source.signal = noise(63.0f, 4);
                        ASSERT_TRUE(allFinite(record(filter, 1000))) << styles[index].file << " at +36 dB";
                    }
    }
}

TEST_F(FilterStyles, OverloadSaturatesInsteadOfFoldingOver) {
    filter.response = GenericFilter::Response::highPass;
    choose(extremeIndex, 5, 0.0f, sine(2205, 44100, 60.0f));
    const Samples output = record(filter, 200);
    for (int i = 0; i < 200; ++i)
        if (i % 10 != 0) {
            // At 20 samples per period each tenth sample is a zero crossing and is skipped. The
            // weakest others reach 60 * sin(18°) = 18.5, far into saturation, so the output sits
            // on one of two unequal levels.
            EXPECT_NEAR(output[i], source.signal(i) > 0 ? 4.96f / 4 : -1.55f / 4, 0.01f) << i;
        }
}

TEST_F(FilterStyles, MutingStopsSelfOscillationOnlyWhileNoSignalIsPresent) {
    SignalSource presence(environment, steady(1.0f));
    filter.setAnalyzer(presence);
    filter.muteSelfOscillation = true;
    EXPECT_GT(ringingDb(extremeIndex, 1000), -10.0);
    presence.signal = steady(0.0f);
    EXPECT_LT(ringingDb(extremeIndex, 1000), -80.0);
    filter.muteSelfOscillation = false;
    EXPECT_GT(ringingDb(extremeIndex, 1000), -10.0);
}

TEST_F(FilterStyles, NodesOfOneUnitSwitchTogetherButLeaveItAlone) {
    MultiDesignFilter other(unit);
    other.setInput(&source);
    filter.addUnit(std::make_unique<BiQuadFilter>(environment));
    const auto levelOf = [](MultiDesignFilter& node) { return record(node, 500).back(); };

    // Only one node is given the style, yet the other saturates too, because both share the unit
    // that holds it.
    choose(extremeIndex, 75000, 0.0f, steady(5.0f));
    EXPECT_LT(levelOf(other), 1.3f);
    // One past the last style selects the added unit, which passes 5.0 unchanged, while the other
    // node stays with the shared unit and its last style.
    filter.styleIndex = styleCount;
    EXPECT_NEAR(levelOf(filter), 5.0f, 1e-3f);
    EXPECT_LT(levelOf(other), 1.3f);
    filter.styleIndex = 1;
    // This style bends the input as atan(0.03 * x) / 0.03, which turns 5.0 into about 4.96.
    EXPECT_NEAR(levelOf(filter), std::atan(0.15f) / 0.03f, 1e-3f);
    EXPECT_EQ(levelOf(other), levelOf(filter));
}

TEST(FilterStyle, ReadsItsTablesRowByRowAndRefusesOtherData) {
    const auto file = [](std::string_view tag) {
        BinaryDataWriter writer;
        writer.writeHeader(tag, 1);
        for (const float value : {0.5f, 0.0f, 20.0f})
            writer.writeFloat(value);
        for (const int scale : {1, 2, 3}) {
            writer.writeInt(11);
            for (int cell = 0; cell < 11 * 11; ++cell)
                writer.writeFloat(static_cast<float>(scale * cell));
        }
        return writer.bytes();
    };
    DesignFilter::Style style("", 1.0f);
    const auto read = [&](const Bytes& bytes) {
        BinaryDataReader reader(bytes);
        return style.read(reader);
    };
    EXPECT_FALSE(read(file("KVxx")));
    // Without tables the peak itself comes back as the resonance, so a refused file leaves a
    // usable style.
    EXPECT_FLOAT_EQ(style.lookup(9.0f, 0.35f).resonance, 0.35f);

    Bytes bytes = file("KVil");
    EXPECT_TRUE(read(bytes));
    const auto [resonance, cubic, clipScale] = style.lookup(5.0f, 0.35f);
    // Frequency 5 gives column (5 - 0) * 0.5 = 2.5 and peak 0.35 gives row 3.5. Cells count up by
    // 11 per row, so the interpolated value is 41; the factors 1, 2 and 3 tell the tables apart.
    EXPECT_FLOAT_EQ(clipScale, 3.5f * 11 + 2.5f);
    EXPECT_FLOAT_EQ(cubic, 2 * clipScale);
    EXPECT_FLOAT_EQ(resonance, 3 * clipScale);
    EXPECT_EQ(style.lookup(20.0f, 1.0f).clipScale, 120.0f);

    // One byte too few makes the read return false, whereas a file that cannot be found makes the
    // constructor throw.
    bytes.pop_back();
    EXPECT_FALSE(read(bytes));
    EXPECT_THROW(DesignFilter::Style("Missing.fil", 1.0f), EResource);
}

} // namespace
} // namespace lumaris
