/*
 * Rotates by going backwards: for each target pixel it works out where in the source it came from
 * and blends the four source pixels around that position. Positions advance in fixed point by a
 * constant step along a row, and a table built at compile time supplies the blending weights.
 */
#include "gui/drawing/Rotation.h"

#include "gui/drawing/Bitmap.h"

#include <array>
#include <cmath>

namespace lumaris::gui {
namespace {

// Source positions are fixed-point numbers; the top five bits of the fraction choose the weights.
constexpr int fractionBits = 10;
constexpr int weightBits = 5;
constexpr int weightSteps = 1 << weightBits;

constexpr std::array<Point, 4> neighbours{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

/// The share of each of the `neighbours`; the four add up to 255.
using Weights = std::array<std::uint8_t, neighbours.size()>;

// Halfway in both directions, i = j = 16 gives right = down = 127 and both = 63, hence the weights
// 64, 64, 64 and 63. Taking the first as the remainder keeps the sum at 255 despite rounding.
constexpr auto bilinearWeights = [] {
    std::array<std::array<Weights, weightSteps>, weightSteps> table{};
    for (std::size_t i = 0; i < weightSteps; ++i)
        for (std::size_t j = 0; j < weightSteps; ++j) {
            const auto right = static_cast<std::uint8_t>(i * 255 / weightSteps);
            const auto down = static_cast<std::uint8_t>(j * 255 / weightSteps);
            const auto both = static_cast<std::uint8_t>(right * down / 255);
            table[i][j] = {static_cast<std::uint8_t>(255 - right - down + both),
                           static_cast<std::uint8_t>(right - both), static_cast<std::uint8_t>(down - both), both};
        }
    return table;
}();

int toFixed(float value) {
    return static_cast<int>(value * (1 << fractionBits));
}

std::size_t weightStep(int fixed) {
    return static_cast<std::size_t>((fixed >> (fractionBits - weightBits)) & (weightSteps - 1));
}

Pixel sample(const Bitmap& source, Point fixed) {
    // The shift rounds down, also below zero: -512, or -0.5, gives corner -1 with half a pixel as
    // the fraction.
    const Point corner{fixed.x >> fractionBits, fixed.y >> fractionBits};
    const Weights& weights = bilinearWeights[weightStep(fixed.x)][weightStep(fixed.y)];
    int blue = 0;
    int green = 0;
    int red = 0;
    int transparency = 0;
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        const Point position = corner + neighbours[i];
        // Outside the source counts as fully clear, which gives the turned edges their smooth
        // fade. With all four outside, 256 * 255 >> 8 is exactly 255.
        if (!source.bounds().contains(position)) {
            transparency += 256 * weights[i];
            continue;
        }
        const Pixel pixel = source.pixelAt(position);
        const int factor = toFactor(weights[i]);
        blue += pixel.b * factor;
        green += pixel.g * factor;
        red += pixel.r * factor;
        transparency += pixel.transparency * factor;
    }
    return Pixel::fromInts(blue >> 8, green >> 8, red >> 8, transparency >> 8);
}

} // namespace

// `source` must be a different bitmap, as it is still read while `target` is overwritten.
void renderRotated(Bitmap& target, const Bitmap& source, double angleRadians) {
    if (!target.hasPixels())
        return;

    const auto cosine = static_cast<float>(std::cos(angleRadians));
    const auto sine = static_cast<float>(std::sin(angleRadians));
    const PointF sourceCentre = toPointF(source.bounds().centre());
    // At a quarter turn this is (0, -1024): one pixel right in the target is one up in the source.
    const Point step{toFixed(cosine), toFixed(-sine)};
    for (int y = 0; y < target.height(); ++y) {
        const PointF rowStart = toPointF(Point{0, y} - target.bounds().centre());
        // Computed afresh for each row, so the rounding error of the step builds up only along a
        // single row.
        Point position{toFixed(rowStart.x * cosine + rowStart.y * sine + sourceCentre.x),
                       toFixed(rowStart.y * cosine - rowStart.x * sine + sourceCentre.y)};
        for (Pixel& pixel : target.row(y)) {
            pixel = sample(source, position);
            position += step;
        }
    }
}

} // namespace lumaris::gui
