#pragma once

#include <algorithm>

namespace lumaris::gui {

/// A position or an offset in whole pixels; y grows downwards.
struct Point {
    int x = 0;
    int y = 0;

    /// The x coordinate for axis 0, the y coordinate for axis 1.
    constexpr int& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr int operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr Point operator-() const { return {-x, -y}; }
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

/// A position between pixels, for antialiased drawing.
struct PointF {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(PointF, PointF) = default;
};

constexpr PointF toPointF(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// A rectangle of pixels. The right and bottom edges are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect fromSize(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Point size() const { return {width(), height()}; }
    constexpr Point topLeft() const { return {left, top}; }
    constexpr Point centre() const { return {left + width() / 2, top + height() / 2}; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }

    constexpr bool contains(Point point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    constexpr Rect translated(Point offset) const {
        return {left + offset.x, top + offset.y, right + offset.x, bottom + offset.y};
    }

    constexpr Rect movedTo(Point position) const { return translated(position - topLeft()); }

    /// Moved inwards by `dx` at the sides and `dy` at the top and bottom (outwards when negative); (0, 0, 0, 0) when
    /// nothing is left.
    constexpr Rect shrunk(int dx, int dy) const {
        const Rect result{left + dx, top + dy, right - dx, bottom - dy};
        return result.isEmpty() ? Rect{} : result;
    }

    constexpr Rect shrunk(int margin) const { return shrunk(margin, margin); }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// The area common to both; empty, though not necessarily all zero, when there is none.
constexpr Rect intersect(const Rect& a, const Rect& b) {
    if (a.isEmpty() || b.isEmpty())
        return {};
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

/// The smallest rectangle that holds both. An empty rectangle adds nothing.
constexpr Rect unite(const Rect& a, const Rect& b) {
    if (b.isEmpty())
        return a;
    if (a.isEmpty())
        return b;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

} // namespace lumaris::gui
