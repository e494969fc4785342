/*
 * Checks the curves that turn stored parameter values into engine values, each together with its
 * inverse. One test runs known pairs in both directions; the other goes past the ends of the
 * curves and looks at how decibels are printed there.
 */
#include "base/ValueCurves.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

TEST(ValueCurves, PassThroughTheirPointsAndInvert) {
    const struct {
        float (*curve)(float), (*inverse)(float);
        // For gainCurve36dB, 0.5 gives 0.125893, which is -18 dB. At 0.05 a straight decibel line
        // would give about 0.0195, but the curve has already bent down to 0.011994.
        float stored, engine;
    } cases[] = {{tableCurve14, tableCurve14Inverse, 0.5f, 0.1f},
                 {tableCurve14, tableCurve14Inverse, 0.55f, 0.115f},
                 {signedTableCurve, signedTableCurveInverse, -0.5f, -0.16f},
                 {clampedTableCurve, clampedTableCurveInverse, 0.2f, 0.85f},
                 {gainCurve36dB, gainCurve36dBInverse, 1, 1},
                 {gainCurve36dB, gainCurve36dBInverse, 0.5f, 0.125893f},
                 {gainCurve36dB, gainCurve36dBInverse, 0.05f, 0.011994f},
                 {dbToGain, gainToDb, -20, 0.1f},
                 {pow2, log2Value, 3, 8}};
    for (const auto& c : cases) {
        EXPECT_NEAR(c.curve(c.stored), c.engine, 1e-5);
        EXPECT_NEAR(c.inverse(c.engine), c.stored, 1e-5);
    }
}

TEST(ValueCurves, HoldTheirEnds) {
    EXPECT_EQ(tableCurve14(-1), 0);
    EXPECT_EQ(signedTableCurve(-3), -1);
    EXPECT_EQ(clampedTableCurve(2), 0.98f);
    // Engine values above the curve's top of 0.98 map back to the stored maximum.
    EXPECT_EQ(clampedTableCurveInverse(0.99f), 1);
    EXPECT_EQ(decibelText(gainToDb(0)), "-INF");
    EXPECT_EQ(decibelText(1e-7f), "0.00");
    EXPECT_EQ(decibelText(3), "+3.00");
}

} // namespace
} // namespace lumaris
