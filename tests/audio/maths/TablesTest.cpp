/*
 * Checks the lookup tables, the block kernels and the spline against closed formulas. The values
 * are chosen at the awkward places: ends, non-finite arguments, blocks of odd length and points
 * outside the curve.
 */
#include "audio/maths/FunctionTable.h"
#include "audio/maths/Kernels.h"
#include "audio/maths/Spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace lumaris {
namespace {

TEST(FunctionTable, InterpolatesInsideAndHoldsItsEndsOutside) {
    const auto curve = [](double x) { return std::atan(x); };
    const FunctionTable table(4906, curve, 40.0f, -40.0f);
    // The requested size is rounded up to a power of two; the ends may be given in falling order.
    EXPECT_EQ(table.size(), 8192);
    for (const float x : {-1e30f, -41.0f, -40.0f, -3.3f, -0.001f, 0.0f, 0.7f, 39.999f, 40.0f, 100.0f, INFINITY, NAN}) {
        const double expected = curve(std::isnan(x) ? -40.0f : std::clamp(x, -40.0f, 40.0f));
        for (int lane = 0; lane < Float4::lanes; ++lane) {
            // The other lanes hold a harmless value, so a lane that takes its neighbour's index or
            // limit shows up.
            Float4 arguments = 20.0f;
            arguments.set(lane, x);
            EXPECT_NEAR(table.lookup(arguments)[lane], expected, 1e-5) << x;
        }
    }
}

TEST(FunctionTable, KeepsQuietSignalsPreciseInTheMiddleOfAWideTable) {
    const FunctionTable identity(
        8192, [](double x) { return x; }, -40.0f, 40.0f);
    // Taking the difference leaves out a constant offset. A float position counted from the
    // table's start would be near 4096, where steps of 0.0005 cells mean 5e-6 in x, more than the
    // whole signal.
    const float atZero = identity.lookup(Float4(0.0f))[0];
    EXPECT_NEAR(identity.lookup(Float4(1e-6f))[0] - atZero, 1e-6f, 2e-9f);
}

TEST(Kernels, TableSegmentHoldsTheLastValueOnceItReachesTheEnd) {
    const FunctionTable square(
        4096, [](double x) { return x * x; }, 0.0f, 1.0f);
    float position = 0.0f;
    std::array<float, 5> output{};
    // Reads first and steps afterwards: this call takes the value at 0 and leaves the position at
    // 0.3, where the next call goes on and overwrites it with 1 + 2 * 0.09 = 1.18.
    EXPECT_FALSE(readTableSegment(square, position, 0.3f, output.data(), 1, 2.0f, 1.0f));
    EXPECT_TRUE(readTableSegment(square, position, 0.3f, output.data(), 5, 2.0f, 1.0f));
    for (int i = 0; const float expected : {1.18f, 1.72f, 2.62f, 3.0f, 3.0f})
        EXPECT_NEAR(output[i++], expected, 1e-5f);
    EXPECT_FLOAT_EQ(position, 1.0f);
}

TEST(Kernels, LevelPanLowersOnlyTheFarSide) {
    using Eight = std::array<float, 8>;
    const Eight level{1, 1, 2, 2, 4};
    const Eight pan{0.5f, -0.5f, 0, 1, -0.25f};
    Eight left{};
    Eight right{};
    levelPanBlock(level.data(), pan.data(), left.data(), right.data(), 5);
    EXPECT_EQ(left, (Eight{0.5f, 1, 2, 0, 4}));
    // A pan of -0.25 keeps the left at 4 and lowers the right to 4 * 0.75 = 3.
    EXPECT_EQ(right, (Eight{1, 0.5f, 2, 2, 3}));
}

TEST(Spline, PassesThroughItsBezierPointsAndGoesOnAlongItsTangents) {
    const Spline falling(1.0, {0.19, 0.55}, {0.42, 0.0}, 0.0);
    for (const double t : {0.0, 0.01, 0.25, 0.5, 0.9, 1.0}) {
        const double u = 1.0 - t;
        const double x = 3 * u * u * t * 0.19 + 3 * u * t * t * 0.42 + t * t * t;
        EXPECT_NEAR(falling(x), u * u * u + 3 * u * u * t * 0.55, 1e-4) << t;
    }
    // The first tangent drops 0.45 over 0.19, so going back by 0.19 gives 1.45. The last one is
    // flat and stays at 0.
    EXPECT_NEAR(falling(-0.19), 1.45, 1e-12);
    EXPECT_NEAR(falling(2.0), 0.0, 1e-12);
}

} // namespace
} // namespace lumaris
