/*
 * Turns two points and two slopes into the coefficients of a cubic in x and evaluates it. A
 * segment replaces the cubic by its end values outside the two points.
 */
#include "gui/drawing/Cubic.h"

namespace lumaris::gui {

void Cubic::fit(float x0, float y0, float slope0, float x1, float y1, float slope1) {
    // Solved as y0 + slope0 t + square t^2 + cube t^3 in t = x - x0, then multiplied out.
    const double start = x0;
    const double length = double{x1} - start;
    const double meanSlope = (double{y1} - double{y0}) / length;
    const double square = (3 * meanSlope - 2 * double{slope0} - double{slope1}) / length;
    const double cube = (double{slope0} + double{slope1} - 2 * meanSlope) / (length * length);

    // Multiplying out moves x0 into the coefficients, so evaluation needs only x.
    a_ = double{y0} - start * (double{slope0} - start * (square - start * cube));
    b_ = double{slope0} - start * (2 * square - 3 * start * cube);
    c_ = square - 3 * start * cube;
    d_ = cube;
}

float Cubic::evaluate(float x) const {
    const double position = x;
    return static_cast<float>(a_ + position * (b_ + position * (c_ + position * d_)));
}

void CubicSegment::set(float x0, float y0, float rise, float x1, float y1) {
    fit(x0, y0, -rise, x1, y1, 0);
    x0_ = x0;
    y0_ = y0;
    x1_ = x1;
    y1_ = y1;
}

float CubicSegment::evaluate(float x) const {
    // The comparisons assume x0 < x1. Without them the cubic would run on past both points instead
    // of staying flat.
    if (x <= x0_)
        return y0_;
    if (x >= x1_)
        return y1_;
    return Cubic::evaluate(x);
}

} // namespace lumaris::gui
