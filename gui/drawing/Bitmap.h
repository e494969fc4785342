#pragma once

#include "base/Bytes.h"
#include "base/NotifyEvent.h"
#include "base/UpdatedObject.h"
#include "gui/drawing/Canvas.h"
#include "gui/drawing/Pixel.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace lumaris::gui {

/// The axes along which `Bitmap::copyMirrored` flips an image.
enum class Mirror { none, leftRight, topBottom, both };

/// A surface of premultiplied pixels in rows from top to bottom, with one canvas to draw on it. GUI thread only.
class Bitmap : public UpdatedObject, public Canvas::Owner {
public:
    Bitmap() = default;
    /// A cleared bitmap of that size.
    Bitmap(int width, int height);
    virtual ~Bitmap() = default;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int width() const { return bounds_.right; }
    int height() const { return bounds_.bottom; }
    /// Always (0, 0, width, height).
    Rect bounds() const { return bounds_; }
    bool hasPixels() const { return !pixels_.empty(); }

    /// Row `y`, which must exist.
    std::span<Pixel> row(int y) { return pixelsIn({0, y}, width()); }
    std::span<const Pixel> row(int y) const { return pixelsIn({0, y}, width()); }
    /// The stored pixel at `point`, which must lie inside the bounds.
    Pixel& pixelAt(Point point) { return pixelsIn(point, 1).front(); }
    Pixel pixelAt(Point point) const { return pixelsIn(point, 1).front(); }

    /// Does nothing when the size stays the same; otherwise the pixels are undefined afterwards.
    void setSize(int width, int height);
    /// Makes every pixel transparent.
    void clear();
    /// Stores up to `width` colours in row `y`. A row outside the bitmap is ignored.
    void setRow(int y, std::span<const Colour> colours);

    /// Decodes an image file. Throws `EBitmap`.
    void load(ByteSpan file);
    /// Decodes an embedded image, such as "Background.png". Throws `EResource` or `EBitmap`.
    void loadResource(std::string_view fileName);

    void copyFrom(const Bitmap& other);
    void copyMirrored(const Bitmap& source, Mirror mirror);
    /// Becomes a cross-fade from `a` (amount 0) to `b` (255) of the area that both, and `region` if given, cover.
    void mix(const Bitmap& a, const Bitmap& b, int amount, std::optional<Rect> region = {});
    /// Renders `source` turned clockwise about the centres of both bitmaps. The size stays as it is.
    void rotate(const Bitmap& source, double angleRadians);
    /// Turns black-on-white glyphs into glyphs of `colour` on a transparent ground.
    void colourFromCoverage(Colour colour);

    /// The canvas, with its clip reset to the bounds and its origin to (0, 0).
    Canvas& getCanvas();

    void blit(const Bitmap& source, Rect destination, Point sourcePoint, int alpha) final;
    void blitMasked(const Bitmap& source, Rect destination, Point sourcePoint, const Bitmap& mask, Point maskPoint,
                    int alpha) final;
    void drawLine(Rect clip, PointF from, PointF to, Colour colour, float lineWidth) final;
    void drawCurve(const Curve& curve, Rect destination, Point curvePoint, CurveColours colours, float lineWidth,
                   CurveOrientation orientation) final;
    void fillRect(Rect rect, Colour colour) final;
    Colour getPixel(Point point) const final;
    void blendPixel(Point point, Colour colour) final;

    /// Whether any pixel may be less than opaque. A bitmap without is copied instead of blended.
    bool hasAlpha = false;
    /// Fired after a change of size, a load and a copy.
    NotifyEvent updateEvent;

protected:
    void update() override;

    /// Replaces the pixel storage by one of that size, which the overriding class owns. A size of 0 x 0 only frees.
    virtual Pixel* allocPixels(int width, int height);

private:
    std::span<Pixel> pixelsIn(Point start, int count) const {
        return pixels_.subspan(static_cast<std::size_t>(start.y * width() + start.x), static_cast<std::size_t>(count));
    }

    Rect bounds_;
    std::span<Pixel> pixels_;
    std::unique_ptr<Pixel[]> heapPixels_;
    Canvas canvas_{*this};
};

} // namespace lumaris::gui
