/*
 * Draws lines and curves into small bitmaps and checks the resulting bytes, then checks the cubic
 * functions by value and slope. The bitmaps start out transparent, so a pixel with some alpha
 * counts as ink, and pure red over nothing leaves its coverage in the red byte. One helper reduces
 * a picture to the box around its ink, the other to a run of red bytes from one column. Expected
 * levels come from geometry, as covered area times 255 less a little rounding.
 */
#include "gui/drawing/Bitmap.h"
#include "gui/drawing/Cubic.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace lumaris::gui {
namespace {

constexpr Colour red{255, 0, 0, 255};
constexpr Colour blue{0, 0, 255, 255};

// Lets a test pass a lambda where a Curve is expected, so the height at each x is known exactly.
struct Function : Curve {
    explicit Function(std::function<float(float)> function) : formula(std::move(function)) {}
    float evaluate(float x) const override { return formula(x); }

    std::function<float(float)> formula;
};

// Grows from an empty rectangle, which must not count in the union, or the box would reach back to
// {0, 0}. A bitmap without ink gives that empty rectangle.
Rect inkedArea(const Bitmap& bitmap) {
    Rect area;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.getPixel({x, y}).a > 0)
                area = unite(area, Rect::fromSize(x, y, 1, 1));
    return area;
}

// Reads stored pixels, whose red is already multiplied by alpha; getPixel would divide the alpha
// out again.
std::vector<int> redColumn(const Bitmap& bitmap, int x, int firstRow, int count) {
    std::vector<int> levels;
    for (int y = firstRow; y < firstRow + count; ++y)
        levels.push_back(bitmap.pixelAt({x, y}).r);
    return levels;
}

TEST(Line, CoversWholePixelsAlongAnAxis) {
    // The start pixel is inked and the end pixel is not: 10 to 20 fills columns 10 to 19, but 20
    // to 10 fills columns 11 to 20. The huge line is cut to the clip, columns 2 to 27, and a
    // length of 0.005 draws nothing.
    const struct {
        PointF from, to;
        Rect inked;
    } cases[] = {
        {{10, 5}, {20, 5}, {10, 5, 20, 6}},     {{20, 5}, {10, 5}, {11, 5, 21, 6}}, {{5, 10}, {5, 20}, {5, 10, 6, 20}},
        {{-1e9f, 5}, {1e9f, 5}, {2, 5, 28, 6}}, {{10, 5}, {10.005f, 5}, {}},
    };
    for (const auto& c : cases) {
        Bitmap bitmap(30, 30);
        bitmap.drawLine({2, 2, 28, 28}, c.from, c.to, red, 1);
        EXPECT_EQ(inkedArea(bitmap), c.inked);
        EXPECT_EQ(bitmap.getPixel(c.inked.topLeft()), c.inked.isEmpty() ? colours::transparent : red);
    }
}

TEST(Line, ShadesSlopedEdgesAndEndsByArea) {
    Bitmap bitmap(30, 30);
    bitmap.drawLine(bitmap.bounds(), {0.5f, 0.5f}, {20, 20}, red, 1);
    // The band of column 10 runs from 9.29 to 11.71, which leaves corners of 0.707^2 / 2 in the outer rows.
    EXPECT_EQ(redColumn(bitmap, 10, 8, 5), (std::vector{0, 62, 233, 62, 0}));
    // The line starts at the centre of this pixel, so its end leaves about half of the 233 that a
    // pixel further along gets.
    EXPECT_EQ(bitmap.pixelAt({0, 0}).r, 115);
}

TEST(Curve, FillsAboveAndBelowAndBlendsTheLineBetween) {
    const Function flat([](float) { return 10.0f; });
    Bitmap bitmap(8, 20);
    // The {0, 1} makes up for a rectangle that begins in row 1: the value 10 lands on row 10 here,
    // just as it does below with both at 0.
    bitmap.getCanvas().drawCurve(flat, {2, 1, 6, 19}, {0, 1}, red, colours::black, blue);

    EXPECT_EQ(inkedArea(bitmap), (Rect{2, 1, 6, 19}));
    // Half a pixel of line on either side of row 10, emboldened to 0.575.
    EXPECT_EQ(redColumn(bitmap, 3, 8, 5), (std::vector{0, 146, 255, 146, 0}));
    EXPECT_EQ(bitmap.getPixel({3, 8}), colours::black);
    // The line's 0.575 of red hides that much of the blue, and the pixel stays opaque because both
    // inks are.
    EXPECT_EQ(bitmap.getPixel({3, 11}), (Colour{146, 0, 107, 255}));
    EXPECT_EQ(bitmap.getPixel({3, 12}), blue);

    bitmap.clear();
    bitmap.getCanvas().drawCurve(flat, bitmap.bounds(), {}, red, colours::transparent, blue);
    EXPECT_EQ(inkedArea(bitmap), (Rect{0, 9, 8, 20}));
}

TEST(Curve, LooksTheSameWhenRepaintedInPiecesOrTransposed) {
    const Function wave([](float x) { return 15 + 20 * std::sin(x / 4); });
    const CurveColours inks{red, blue.withAlpha(100), colours::white};
    Bitmap whole(30, 30), pieces(30, 30), transposed(30, 30);
    whole.drawCurve(wave, whole.bounds(), {}, inks, 2, CurveOrientation::horizontal);
    transposed.drawCurve(wave, whole.bounds(), {}, inks, 2, CurveOrientation::vertical);
    Canvas& canvas = pieces.getCanvas();
    // These clips cover the bitmap without overlapping. An overlap would blend the
    // half-transparent blue twice and show up as a difference from the whole drawing.
    for (const Rect clip : {Rect{0, 0, 13, 30}, Rect{13, 0, 30, 11}, Rect{13, 11, 30, 30}}) {
        canvas.clip = clip;
        canvas.drawCurve(wave, pieces.bounds(), {}, inks.line, inks.above, inks.below);
    }

    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            ASSERT_EQ(pieces.pixelAt({x, y}), whole.pixelAt({x, y}));
            ASSERT_EQ(transposed.pixelAt({y, x}), whole.pixelAt({x, y}));
        }
}

TEST(Curve, StaysInsideItsRectangleWhateverTheValues) {
    using Limits = std::numeric_limits<float>;
    for (const float wild : {Limits::quiet_NaN(), Limits::infinity(), -Limits::max()}) {
        Bitmap bitmap(10, 10);
        // One wild value among fours: its column must still be filled from top to bottom, and
        // nothing may be written beyond the rectangle.
        const Function spike([wild](float x) { return x == 3 ? wild : 4; });
        bitmap.getCanvas().drawCurve(spike, {1, 1, 9, 9}, {}, red, blue, blue);
        EXPECT_EQ(inkedArea(bitmap), (Rect{1, 1, 9, 9}));
    }
}

TEST(Cubic, MeetsBothPointsWithTheirSlopes) {
    Cubic cubic;
    cubic.fit(-20, 7, 0.5f, 60, -3, -2);
    // Takes the rise over a run of 0.25, hence the factor 4. At -20 and 60 one of the two samples
    // lies outside the fitted stretch, so the cubic must carry on smoothly there.
    const auto slopeAt = [&](float x) { return (cubic.evaluate(x + 0.125f) - cubic.evaluate(x - 0.125f)) * 4; };
    EXPECT_NEAR(cubic.evaluate(-20), 7, 1e-4);
    EXPECT_NEAR(cubic.evaluate(60), -3, 1e-4);
    EXPECT_NEAR(slopeAt(-20), 0.5, 1e-3);
    EXPECT_NEAR(slopeAt(60), -2, 1e-3);

    CubicSegment segment;
    segment.set(0, 1, 2, 1, 0);
    EXPECT_FLOAT_EQ(segment.evaluate(0.5f), 0.25f);
    // Unlike the cubic above, a segment is expected to hold its end values, 1 on the far left and
    // 0 on the far right.
    EXPECT_EQ(segment.evaluate(-4), 1);
    EXPECT_EQ(segment.evaluate(4), 0);
}

} // namespace
} // namespace lumaris::gui
