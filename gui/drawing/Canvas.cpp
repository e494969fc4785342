/*
 * Translates drawing calls from canvas coordinates into the owner's pixels. Rectangles pass
 * through clipped, which also reports how far their corner moved, so that source, mask and curve
 * points can follow. Colours are scaled by the canvas alpha in faded, and bitmap opacities in the
 * drawBitmap calls. Stretched images, text, frames and axis-parallel lines are built from
 * drawBitmap and fillRect and so inherit these steps.
 */
#include "gui/drawing/Canvas.h"

#include "gui/drawing/Bitmap.h"
#include "gui/text/Text.h"

namespace lumaris::gui {
namespace {

constexpr float curveWidth = 2.0f;

/// The length of the unrepeated band at either end of a stretched image.
int cornerLength(int sourceLength, int sourceBreadth, int destinationLength) {
    // A third of the source always leaves a middle to repeat, and half of the destination keeps
    // the two ends from overlapping. A source of 30 with breadth 8 and a destination of 50 gives
    // min(10, 8, 25) = 8.
    return std::min({sourceLength / 3, sourceBreadth, destinationLength / 2});
}

/// Cuts a length into a start band, repeats of the middle and an end band, and calls
/// `drawBand(sourceOffset, destinationOffset, length)` for each.
template <typename DrawBand>
void forEachBand(int sourceLength, int sourceBreadth, int destinationLength, DrawBand drawBand) {
    const int corner = cornerLength(sourceLength, sourceBreadth, destinationLength);
    // At least 1 for a source length of 1 or more, which the loop below relies on to advance. In
    // the example of 30 onto 50, the tile is 14 and the middle ends at 42, so repeats start at 8,
    // 22 and 36, the last cut to 6.
    const int tile = sourceLength - 2 * corner;
    const int middleEnd = destinationLength - corner;
    drawBand(0, 0, corner);
    drawBand(sourceLength - corner, middleEnd, corner);
    for (int offset = corner; offset < middleEnd; offset += tile)
        drawBand(corner, offset, std::min(tile, middleEnd - offset));
}

Rect rowsOf(Rect rect, int offset, int count) {
    return Rect::fromSize(rect.left, rect.top + offset, rect.width(), count);
}

} // namespace

Canvas::SavedState::SavedState(Canvas& canvas)
    : canvas_(canvas), clip_(canvas.clip), alpha_(canvas.alpha), origin_(canvas.origin) {}

// The canvas must outlive this object, which holds a reference to it.
Canvas::SavedState::~SavedState() {
    canvas_.clip = clip_;
    canvas_.alpha = alpha_;
    canvas_.origin = origin_;
}

void Canvas::drawBitmap(const Bitmap& source, Point position, int opacity) {
    drawBitmap(source, source.bounds().translated(position), {}, opacity);
}

void Canvas::drawBitmap(const Bitmap& source, Rect destination, Point sourcePoint, int opacity) {
    const auto [area, shift] = clipped(destination);
    // Only the low eight bits of the opacity count, so 300 acts as 44; callers have to stay within
    // 0..255.
    owner_.blit(source, area, sourcePoint + shift, scaleByLevel(opacity & fullAlpha, alpha));
}

void Canvas::drawBitmapMasked(const Bitmap& source, Rect destination, Point sourcePoint, const Bitmap& mask,
                              Point maskPoint) {
    const auto [area, shift] = clipped(destination);
    // Source and mask points move by the same shift, which keeps the two aligned when the clip
    // cuts the destination.
    owner_.blitMasked(source, area, sourcePoint + shift, mask, maskPoint + shift, scaleByLevel(fullAlpha, alpha));
}

void Canvas::drawStretched(const Bitmap& source, Rect sourceRect, Rect destination, int opacity) {
    // An empty source rectangle would give forEachBand a tile of length 0 and a loop that never
    // ends.
    if (!source.hasPixels() || sourceRect.isEmpty() || destination.isEmpty())
        return;
    if (sourceRect.height() == destination.height()) {
        stretchAcross(source, sourceRect, destination, opacity);
        return;
    }
    // Cuts the height into bands of rows, each of which stretchAcross then cuts into columns, so
    // corners, edges and middle come from two nested passes.
    forEachBand(sourceRect.height(), sourceRect.width(), destination.height(), [&](int from, int to, int rows) {
        stretchAcross(source, rowsOf(sourceRect, from, rows), rowsOf(destination, to, rows), opacity);
    });
}

void Canvas::stretchAcross(const Bitmap& source, Rect sourceRect, Rect destination, int opacity) {
    // Saves tiling a band of which nothing would be visible.
    if (intersect(destination, clip).isEmpty())
        return;
    if (sourceRect.width() == destination.width()) {
        drawBitmap(source, destination, sourceRect.topLeft(), opacity);
        return;
    }
    forEachBand(sourceRect.width(), sourceRect.height(), destination.width(), [&](int from, int to, int columns) {
        const Rect band = Rect::fromSize(destination.left + to, destination.top, columns, destination.height());
        drawBitmap(source, band, {sourceRect.left + from, sourceRect.top}, opacity);
    });
}

void Canvas::drawText(Text& text, Point position, int opacity) {
    drawBitmap(text.getBitmap(), position, opacity);
}

void Canvas::fillRect(Rect rect, Colour colour) {
    owner_.fillRect(clipped(rect).area, faded(colour));
}

// The four strips do not overlap, so a translucent colour is not blended twice at the corners. For
// an inner {10, 10, 20, 20} and width 2, the right strip is {20, 8, 22, 22} and takes both its
// corners, while the top one is just {10, 8, 20, 10}.
void Canvas::drawFrame(Rect inner, Colour colour, int width) {
    const Rect outer{inner.left - width, inner.top - width, inner.right + width, inner.bottom + width};
    fillRect({inner.left, outer.top, inner.right, inner.top}, colour);
    fillRect({inner.right, outer.top, outer.right, outer.bottom}, colour);
    fillRect({inner.left, inner.bottom, inner.right, outer.bottom}, colour);
    fillRect({outer.left, outer.top, inner.left, outer.bottom}, colour);
}

void Canvas::drawHorizontalLine(int x1, int y, int x2, Colour colour) {
    // The right edge of a rectangle is exclusive, hence the + 1; a line from 3 to 3 is one pixel
    // long.
    fillRect({std::min(x1, x2), y, std::max(x1, x2) + 1, y + 1}, colour);
}

void Canvas::drawVerticalLine(int x, int y1, int y2, Colour colour) {
    fillRect({x, std::min(y1, y2), x + 1, std::max(y1, y2) + 1}, colour);
}

void Canvas::drawLine(PointF from, PointF to, Colour colour, float width) {
    const PointF offset = toPointF(origin);
    // The end points are moved but not cut, since rounding a cut to whole pixels would alter the
    // slope. The owner gets the clip in its own pixels instead.
    owner_.drawLine(clip.translated(origin), {from.x + offset.x, from.y + offset.y}, {to.x + offset.x, to.y + offset.y},
                    faded(colour), width);
}

void Canvas::drawCurve(const Curve& curve, Rect destination, Point curvePoint, Colour line, Colour above,
                       Colour below) {
    const auto [area, shift] = clipped(destination);
    owner_.drawCurve(curve, area, curvePoint + shift, {faded(line), faded(above), faded(below)}, curveWidth,
                     CurveOrientation::horizontal);
}

Canvas::Clipped Canvas::clipped(Rect rect) const {
    const Rect visible = intersect(rect, clip);
    // With rect {10, 0, 50, 20}, clip {15, 5, 100, 100} and origin (100, 0), the area is {115, 5,
    // 150, 20} and the shift (5, 5). The shift is taken before the origin is added, as it is a
    // distance within the rectangle.
    return {visible.translated(origin), visible.topLeft() - rect.topLeft()};
}

Colour Canvas::faded(Colour colour) const {
    return colour.withAlpha(scaleByLevel(colour.a, alpha));
}

} // namespace lumaris::gui
