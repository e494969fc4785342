/*
 * Keeps an image in one contiguous block of pixels and does the clipping and row walking for
 * drawing on it, while row blending, antialiasing, rotation and decoding are left to helpers.
 * Storage comes from setSize, which asks the virtual allocPixels for it and then publishes the new
 * bounds. Blits and fills intersect with the bounds first, because pixelsIn computes positions
 * without checking them. The hasAlpha flag links the methods that write pixels to blit, which uses
 * it to choose between copying and blending.
 */
#include "gui/drawing/Bitmap.h"

#include "base/platform/Module.h"
#include "gui/drawing/Antialiasing.h"
#include "gui/drawing/BitmapFiler.h"
#include "gui/drawing/Rotation.h"
#include "gui/drawing/RowKernels.h"

namespace lumaris::gui {

// During construction the virtual call reaches this class's own allocPixels, so a derived class
// with other storage has to call setSize from its own constructor.
Bitmap::Bitmap(int width, int height) {
    setSize(width, height);
    clear();
}

void Bitmap::setSize(int width, int height) {
    if (bounds_.size() == Point{width, height})
        return;

    // Stays consistent, and empty, if the allocation throws.
    pixels_ = {};
    bounds_ = {};
    // A size such as 5 x 0 gets no pixels but still reports a width of 5, so hasPixels, not width,
    // tells whether there is anything to draw.
    if (width > 0 && height > 0)
        pixels_ = {allocPixels(width, height), static_cast<std::size_t>(width) * static_cast<std::size_t>(height)};
    else
        allocPixels(0, 0);
    bounds_ = {0, 0, width, height};
    requestUpdate();
}

Pixel* Bitmap::allocPixels(int width, int height) {
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The new block is left uninitialised, so its pixels must be written before they are read.
    heapPixels_ = count > 0 ? std::make_unique_for_overwrite<Pixel[]>(count) : nullptr;
    return heapPixels_.get();
}

void Bitmap::update() {
    updateEvent.fire();
}

void Bitmap::clear() {
    std::ranges::fill(pixels_, toNative(colours::transparent));
    hasAlpha = true;
}

// Surplus colours are dropped and a short span leaves the rest of the row as it was. hasAlpha is
// not touched, so a caller that stores translucent colours has to set it.
void Bitmap::setRow(int y, std::span<const Colour> colours) {
    if (!bounds_.contains({0, y}))
        return;
    const auto pixels = row(y);
    std::ranges::transform(colours.first(std::min(colours.size(), pixels.size())), pixels.begin(), toNative);
}

void Bitmap::load(ByteSpan file) {
    // An unknown format throws here, before the lock is taken and decoding starts.
    const auto filer = createBitmapFiler(*this, file);
    const Lock lock(*this);
    filer->read(file);
    requestUpdate();
}

void Bitmap::loadResource(std::string_view fileName) {
    load(openResource(fileName));
}

void Bitmap::copyFrom(const Bitmap& other) {
    const Lock lock(*this);
    setSize(other.width(), other.height());
    std::ranges::copy(other.pixels_, pixels_.begin());
    hasAlpha = other.hasAlpha;
    // Needed in addition to setSize, which requests nothing when the sizes already match.
    requestUpdate();
}

void Bitmap::copyMirrored(const Bitmap& source, Mirror mirror) {
    const bool flipX = mirror == Mirror::leftRight || mirror == Mirror::both;
    const bool flipY = mirror == Mirror::topBottom || mirror == Mirror::both;
    const Lock lock(*this);
    setSize(source.width(), source.height());
    // blendPixel draws over what is there, so old pixels must go first. For the same reason the
    // source has to be another bitmap, or it would be wiped before it is read.
    clear();
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            blendPixel({x, y}, source.getPixel({flipX ? width() - 1 - x : x, flipY ? height() - 1 - y : y}));
}

void Bitmap::mix(const Bitmap& a, const Bitmap& b, int amount, std::optional<Rect> region) {
    // Both images are aligned at (0, 0). With sizes 10 x 10 and 8 x 12 and a region of {2, 3, 20,
    // 20}, the area is {2, 3, 8, 10} and the result is 6 x 7, its first pixel taken from (2, 3).
    const Rect area = intersect(intersect(a.bounds_, b.bounds_), region.value_or(a.bounds_));
    const Point size = area.isEmpty() ? Point{} : area.size();
    const Lock lock(*this);
    setSize(size.x, size.y);
    hasAlpha = a.hasAlpha || b.hasAlpha;
    for (int y = 0; y < size.y; ++y) {
        const Point start{area.left, area.top + y};
        mixRows(row(y), a.pixelsIn(start, size.x), b.pixelsIn(start, size.x), amount);
    }
}

void Bitmap::rotate(const Bitmap& source, double angleRadians) {
    hasAlpha = true;
    renderRotated(*this, source, angleRadians);
}

void Bitmap::colourFromCoverage(Colour colour) {
    const Pixel ink = toNative(colour);
    hasAlpha = true;
    // Darkness is read from the blue channel alone: 0 gives full coverage, 255 gives none and 155
    // gives 100.
    for (Pixel& pixel : pixels_)
        pixel = withCoverage(ink, fullAlpha - pixel.b);
}

// The alpha of the canvas is not reset and carries over from earlier use. As there is one canvas
// per bitmap, calling this while someone is drawing also resets their clip and origin.
Canvas& Bitmap::getCanvas() {
    canvas_.clip = bounds_;
    canvas_.origin = {};
    return canvas_;
}

void Bitmap::blit(const Bitmap& source, Rect destination, Point sourcePoint, int alpha) {
    // The distance from a source pixel to its target pixel. A destination at (10, 10) with source
    // point (4, 0) gives (6, 10), so target pixel (10, 10) reads source pixel (4, 0).
    const Point sourceOffset = destination.topLeft() - sourcePoint;
    const Rect area = intersect(intersect(destination, bounds_), source.bounds_.translated(sourceOffset));
    if (area.isEmpty())
        return;

    for (Point start = area.topLeft(); start.y < area.bottom; ++start.y) {
        const auto target = pixelsIn(start, area.width());
        const auto from = source.pixelsIn(start - sourceOffset, area.width());
        // A reduced alpha needs blending even for an opaque source. At full alpha a source without
        // hasAlpha replaces the target's pixels outright, so the flag must be set if any of them
        // is translucent.
        if (alpha < fullAlpha)
            blendRowAlpha(target, from, alpha);
        else if (source.hasAlpha)
            blendRowOver(target, from);
        else
            std::ranges::copy(from, target.begin());
    }
}

void Bitmap::blitMasked(const Bitmap& source, Rect destination, Point sourcePoint, const Bitmap& mask, Point maskPoint,
                        int alpha) {
    const Point sourceOffset = destination.topLeft() - sourcePoint;
    const Point maskOffset = destination.topLeft() - maskPoint;
    // Limited to where target, source and mask all have pixels, so nothing is drawn beyond the
    // edge of the mask.
    const Rect area = intersect(intersect(destination, bounds_), intersect(source.bounds_.translated(sourceOffset),
                                                                           mask.bounds_.translated(maskOffset)));
    if (area.isEmpty())
        return;

    for (Point start = area.topLeft(); start.y < area.bottom; ++start.y)
        blendRowMasked(pixelsIn(start, area.width()), source.pixelsIn(start - sourceOffset, area.width()),
                       mask.pixelsIn(start - maskOffset, area.width()), alpha);
}

void Bitmap::drawLine(Rect clip, PointF from, PointF to, Colour colour, float lineWidth) {
    // The bounds are not applied here because renderLine intersects the clip with them itself.
    renderLine(*this, clip, from, to, colour, lineWidth);
}

void Bitmap::drawCurve(const Curve& curve, Rect destination, Point curvePoint, CurveColours colours, float lineWidth,
                       CurveOrientation orientation) {
    renderCurve(*this, curve, destination, curvePoint, colours, lineWidth, orientation);
}

void Bitmap::fillRect(Rect rect, Colour colour) {
    const Rect area = intersect(rect, bounds_);
    if (area.isEmpty() || colour.a == 0)
        return;
    const Pixel pixel = toNative(colour);
    for (int y = area.top; y < area.bottom; ++y)
        fillRow(pixelsIn({area.left, y}, area.width()), pixel);
}

Colour Bitmap::getPixel(Point point) const {
    return bounds_.contains(point) ? fromNative(pixelAt(point)) : colours::transparent;
}

void Bitmap::blendPixel(Point point, Colour colour) {
    if (bounds_.contains(point))
        pixelAt(point) = over(toNative(colour), pixelAt(point));
}

} // namespace lumaris::gui
