#pragma once

namespace lumaris {

/// A cubic Bezier curve from x = 0 to x = 1, read as a function of x; beyond its ends it goes on along its tangents.
/// It is solved by bisection, to 0.0001 in y, and so is meant to be sampled into a FunctionTable.
class Spline {
public:
    struct Point {
        double x;
        double y;
    };

    Spline(double startY, Point firstControl, Point secondControl, double endY) noexcept;

    double value(double x) const noexcept;
    double operator()(double x) const noexcept { return value(x); }

private:
    struct Cubic {
        Cubic(double start, double firstControl, double secondControl, double end) noexcept;
        double operator()(double t) const noexcept { return ((a * t + b) * t + c) * t + d; }

        double d, c, b, a;
    };

    /// The line through an end of the curve and its control point; level if that line is vertical.
    struct Extension {
        Extension(Point curveEnd, Point control) noexcept;
        double operator()(double x) const noexcept { return end.y + slope * (x - end.x); }

        Point end;
        double slope;
    };

    Cubic x_;
    Cubic y_;
    Extension below_;
    Extension above_;
};

} // namespace lumaris
