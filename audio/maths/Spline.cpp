/*
 * Evaluates a Bezier curve as y over x by searching for the curve parameter t at which the x cubic
 * reaches the wanted x, then reading the y cubic at that t. The constructor turns the control
 * points into two polynomials and two straight extensions; value() chooses between the extensions
 * and the search.
 */
#include "audio/maths/Spline.h"

#include <cmath>
#include <limits>

namespace lumaris {

// Members initialise in the order the header declares them, d, c, b, a, and b and a read those
// before them, so that order must stay. At t = 1 the four coefficients add up to the end value.
Spline::Cubic::Cubic(double start, double firstControl, double secondControl, double end) noexcept
    : d(start), c(3.0 * (firstControl - start)), b(3.0 * (secondControl - firstControl) - c), a(end - start - c - b) {}

// The slope is rise over run towards the control point. A run of almost nothing would divide by
// zero, so it gives slope 0.
Spline::Extension::Extension(Point curveEnd, Point control) noexcept
    : end(curveEnd), slope(std::abs(control.x - end.x) > std::numeric_limits<float>::epsilon()
                               ? (control.y - end.y) / (control.x - end.x)
                               : 0.0) {}

Spline::Spline(double startY, Point firstControl, Point secondControl, double endY) noexcept
    : x_(0.0, firstControl.x, secondControl.x, 1.0), y_(startY, firstControl.y, secondControl.y, endY),
      below_({0.0, startY}, firstControl), above_({1.0, endY}, secondControl) {}

double Spline::value(double x) const noexcept {
    constexpr double margin = std::numeric_limits<double>::epsilon();
    // Clamping x to 0 makes a tiny positive x give startY exactly instead of a point slightly
    // along the tangent.
    if (x <= margin)
        return below_(std::fmin(x, 0.0));
    if (x >= 1.0 - margin)
        return above_(std::fmax(x, 1.0));

    constexpr double tolerance = 0.0001;
    double low = 0.0;
    double high = 1.0;
    double t = 0.5;
    while (std::abs(y_(low) - y_(high)) > tolerance && x != x_(t)) {
        (x < x_(t) ? high : low) = t;
        t = 0.5 * (low + high);
    }
    return y_(t);
}

} // namespace lumaris
