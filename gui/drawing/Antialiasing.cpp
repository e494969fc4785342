#include "gui/drawing/Antialiasing.h"

#include "gui/drawing/Bitmap.h"
#include "gui/drawing/Curve.h"

#include <array>
#include <cmath>

namespace lumaris::gui {
namespace {

/// Far outside any bitmap, yet small enough for floats to tell whole pixels apart and for ints not to overflow.
constexpr float farAway = 1.0e6f;

float bounded(float coordinate) {
    return std::isnan(coordinate) ? farAway : std::clamp(coordinate, -farAway, farAway);
}

int floorToInt(float value) {
    const int truncated = static_cast<int>(value);
    return static_cast<float>(truncated) > value ? truncated - 1 : truncated;
}

constexpr float square(float value) {
    return value * value;
}

/// A bitmap seen as columns and rows, which are its rows and columns when it is transposed.
class Sweep {
public:
    Sweep(Bitmap& bitmap, bool transposed) : bitmap_(bitmap), transposed_(transposed) {}

    template <typename PointType>
    PointType oriented(PointType point) const {
        return transposed_ ? PointType{point.y, point.x} : point;
    }

    /// The part of `rect` that lies inside the bitmap, in columns and rows.
    Rect clipped(Rect rect) const {
        const Rect inside = intersect(rect, bitmap_.bounds());
        return transposed_ ? Rect{inside.top, inside.left, inside.bottom, inside.right} : inside;
    }

    void blend(int column, int row, Pixel pixel) const {
        Pixel& target = at(column, row);
        target = over(pixel, target);
    }

    void fill(int column, int firstRow, int endRow, Pixel pixel) const {
        if (pixel.transparency == fullAlpha)
            return;
        for (int row = firstRow; row < endRow; ++row) {
            Pixel& target = at(column, row);
            target = pixel.transparency == 0 ? pixel : over(pixel, target);
        }
    }

private:
    Pixel& at(int column, int row) const { return bitmap_.pixelAt(oriented(Point{column, row})); }

    Bitmap& bitmap_;
    bool transposed_;
};

/// A straight edge that descends by `extent` rows as it crosses one column.
class Edge {
public:
    static Edge from(float top, float extent) { return {top, top + extent, extent}; }
    static Edge to(float bottom, float extent) { return {bottom - extent, bottom, extent}; }

    int firstRow() const { return firstRow_; }
    int lastRow() const { return lastRow_; }

    /// The fraction of the pixel in `row` that lies below the edge.
    float coverageBelow(int row) const {
        if (row < firstRow_)
            return 0;
        if (row > lastRow_)
            return 1;
        const float depth = static_cast<float>(row + 1) - top_;
        if (firstRow_ == lastRow_)
            return depth - extent_ / 2;
        if (row == firstRow_)
            return square(depth) / (2 * extent_);
        if (row == lastRow_)
            return 1 - square(bottom_ - static_cast<float>(row)) / (2 * extent_);
        return (depth - 0.5f) / extent_;
    }

private:
    Edge(float top, float bottom, float extent)
        : top_(top), bottom_(bottom), extent_(extent), firstRow_(floorToInt(top)), lastRow_(floorToInt(bottom)) {}

    float top_;
    float bottom_;
    float extent_;
    int firstRow_;
    int lastRow_;
};

/// How much of a pixel a band covers, and how much lies below the band.
struct Coverage {
    float inside;
    float below;
};

/// The part of a stroke within one column.
class Band {
public:
    /// `rise` and `fall` are how far the stroke's centre line climbs above and drops below `centre` per column.
    Band(float centre, float rise, float fall, float width)
        : upper_(Edge::from(centre - reach(rise, width), rise)), lower_(Edge::to(centre + reach(fall, width), fall)) {}

    int firstRow() const { return upper_.firstRow(); }
    int endRow() const { return lower_.lastRow() + 1; }

    Coverage coverage(int row) const {
        const float belowUpper = std::clamp(upper_.coverageBelow(row), 0.0f, 1.0f);
        const float belowLower = std::clamp(lower_.coverageBelow(row), 0.0f, 1.0f);
        return {belowUpper - belowLower * belowUpper, belowLower};
    }

private:
    static float reach(float slope, float width) { return std::sqrt(square(slope) + 1) * width * 0.5f + slope * 0.5f; }

    Edge upper_;
    Edge lower_;
};

/// The rows at which a curve crosses a few neighbouring columns, from which its local slopes are estimated.
class SampleWindow {
public:
    explicit SampleWindow(float width)
        : radius_(std::clamp(1 + static_cast<int>((width + 0.99f) * 0.5f), 1, maximumRadius)), width_(width) {
        const float falloff = std::max((width + 1) * 0.5f, 1.0f);
        for (std::size_t i = 0; i < weights_.size(); ++i)
            weights_[i] = std::clamp(falloff - static_cast<float>(i), 0.0f, 1.0f) / falloff;
    }

    /// How many columns the newest sample lies ahead of the centre.
    int radius() const { return radius_; }

    void push(float row) {
        std::shift_right(samples_.begin(), samples_.end(), 1);
        samples_.front() = row;
    }

    Band band() const {
        const float left = fallTowards(-1);
        const float right = fallTowards(1);
        return {at(0), std::max({-left, -right, 0.0f}), std::max({left, right, 0.0f}), width_};
    }

private:
    static constexpr int maximumRadius = 4;

    float at(int offset) const { return samples_[static_cast<std::size_t>(radius_ - offset)]; }

    /// The curve's mean drop per column on one side, leaving out steps that turn back.
    float fallTowards(int direction) const {
        float sum = 0;
        for (int i = 0; i < radius_; ++i) {
            const float step = (at(direction * (i + 1)) - at(direction * i)) * weights_[static_cast<std::size_t>(i)];
            if (step * sum >= 0)
                sum += step;
        }
        return sum;
    }

    int radius_;
    float width_;
    std::array<float, maximumRadius> weights_{};
    std::array<float, 2 * maximumRadius + 1> samples_{};
};

/// Gives partly covered pixels a little more of the line, so that it does not look thinner where it is blurred.
Coverage emboldened(Coverage coverage) {
    if (coverage.inside >= 1)
        return {1, 0};
    const float outside = 1 - coverage.inside;
    const float inside = (1 - square(outside)) * 0.3f + coverage.inside * 0.7f;
    return {inside, coverage.below * ((1 - inside) / outside)};
}

/// The three colours of a curve as pixels.
struct CurveInks {
    Pixel line;
    Pixel above;
    Pixel below;

    Pixel mixed(Coverage coverage) const {
        const int lineShare = floorToInt(coverage.inside * 256);
        const int belowShare = std::min(floorToInt(coverage.below * 256), 256 - lineShare);
        const int aboveShare = 256 - lineShare - belowShare;
        const auto channel = [&](std::uint8_t Pixel::*byte) {
            return (line.*byte * lineShare + above.*byte * aboveShare + below.*byte * belowShare) >> 8;
        };
        return Pixel::fromInts(channel(&Pixel::b), channel(&Pixel::g), channel(&Pixel::r),
                               channel(&Pixel::transparency));
    }
};

/// The fraction of `column` that a line from `startX` to `endX` occupies.
float lengthWithin(int column, float startX, float endX) {
    if (column == floorToInt(startX))
        return static_cast<float>(column + 1) - startX;
    return std::min(endX - static_cast<float>(column), 1.0f);
}

} // namespace

void renderLine(Bitmap& target, Rect clip, PointF from, PointF to, Colour colour, float width) {
    constexpr float shortestLine = 0.01f;
    const Sweep sweep(target, std::abs(to.y - from.y) > std::abs(to.x - from.x));
    PointF start = sweep.oriented(PointF{bounded(from.x), bounded(from.y)});
    PointF end = sweep.oriented(PointF{bounded(to.x), bounded(to.y)});
    if (std::abs(end.x - start.x) < shortestLine)
        return;

    const float slope = (end.y - start.y) / (end.x - start.x);
    if (end.x < start.x) {
        std::swap(start, end);
        start.x += 1;
        end.x += 1;
    }

    const Rect area = sweep.clipped(clip);
    const Pixel ink = toNative(colour);
    const int endColumn = std::min(floorToInt(end.x) + 1, area.right);
    for (int column = std::max(floorToInt(start.x), area.left); column < endColumn; ++column) {
        const float centre = bounded((static_cast<float>(column) - start.x) * slope + start.y + 0.5f);
        const Band band(centre, std::abs(slope), std::abs(slope), width);
        const float strength = lengthWithin(column, start.x, end.x) * fullAlpha;
        for (int row = std::max(band.firstRow(), area.top); row < std::min(band.endRow(), area.bottom); ++row)
            sweep.blend(column, row, withCoverage(ink, floorToInt(band.coverage(row).inside * strength)));
    }
}

void renderCurve(Bitmap& target, const Curve& curve, Rect destination, Point curvePoint, CurveColours colours,
                 float width, CurveOrientation orientation) {
    const Sweep sweep(target, orientation == CurveOrientation::vertical);
    const Rect area = sweep.clipped(destination);
    if (area.isEmpty())
        return;

    const Point offset = sweep.oriented(destination.topLeft() - curvePoint);
    const auto rowAt = [&](int column) {
        return bounded(curve.evaluate(static_cast<float>(column - offset.x)) + (static_cast<float>(offset.y) + 0.5f));
    };
    SampleWindow window(width);
    for (int column = area.left - window.radius(); column < area.left + window.radius(); ++column)
        window.push(rowAt(column));

    const CurveInks inks{toNative(colours.line), toNative(colours.above), toNative(colours.below)};
    for (int column = area.left; column < area.right; ++column) {
        window.push(rowAt(column + window.radius()));
        const Band band = window.band();
        const int firstRow = std::clamp(band.firstRow(), area.top, area.bottom);
        const int endRow = std::clamp(band.endRow(), area.top, area.bottom);
        sweep.fill(column, area.top, firstRow, inks.above);
        for (int row = firstRow; row < endRow; ++row)
            sweep.blend(column, row, inks.mixed(emboldened(band.coverage(row))));
        sweep.fill(column, endRow, area.bottom, inks.below);
    }
}

} // namespace lumaris::gui
