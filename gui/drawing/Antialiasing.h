#pragma once

#include "gui/drawing/Canvas.h"

// Lines and curves are drawn one column at a time, as a band whose top and bottom edges are straight within the
// column; each pixel gets the exact area that the band covers. Nothing is allocated.

namespace lumaris::gui {

/// Draws a straight line. One that runs leftwards (or upwards, when steep) lies a pixel further along its axis.
void renderLine(Bitmap& target, Rect clip, PointF from, PointF to, Colour colour, float width);

/// Draws `curve` and the areas on either side of it, with `curvePoint` on the top-left corner of `destination`.
void renderCurve(Bitmap& target, const Curve& curve, Rect destination, Point curvePoint, CurveColours colours,
                 float width, CurveOrientation orientation);

} // namespace lumaris::gui
