#pragma once

#include "gui/drawing/Curve.h"

namespace lumaris::gui {

/// A cubic polynomial fitted to two points and their slopes. Zero everywhere until it is fitted.
class Cubic : public Curve {
public:
    /// Passes through (x0, y0) with `slope0` and through (x1, y1) with `slope1`; x0 and x1 must differ.
    void fit(float x0, float y0, float slope0, float x1, float y1, float slope1);

    float evaluate(float x) const override;

private:
    double a_ = 0;
    double b_ = 0;
    double c_ = 0;
    double d_ = 0;
};

/// A cubic transition between two points that is flat on either side of them.
class CubicSegment final : public Cubic {
public:
    /// Leaves (x0, y0) with the slope -`rise`, upwards on screen when `rise` is positive, and arrives flat at (x1, y1).
    void set(float x0, float y0, float rise, float x1, float y1);

    float evaluate(float x) const override;

private:
    float x0_ = 0;
    float y0_ = 0;
    float x1_ = 0;
    float y1_ = 0;
};

} // namespace lumaris::gui
