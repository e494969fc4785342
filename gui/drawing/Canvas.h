#pragma once

#include "gui/drawing/Colour.h"
#include "gui/drawing/Geometry.h"

namespace lumaris::gui {

class Bitmap;
class Curve;
class Text;

/// The colours of a curve's line and of the areas on either side of it. A transparent area is left untouched.
struct CurveColours {
    Colour line;
    Colour above;
    Colour below;
};

/// Which way a curve runs: `horizontal` draws y = f(x), `vertical` draws x = f(y).
enum class CurveOrientation { horizontal, vertical };

/// The drawing context that a control's `draw` receives. It applies its clip, origin and alpha, then hands the pixel
/// work to its owner. The three keep their values between calls. GUI thread only.
class Canvas {
public:
    /// The surface under a canvas. Coordinates are its own pixels, and every operation clips to its bounds.
    class Owner {
    public:
        /// Draws `source` so that `sourcePoint` falls on the top-left corner of `destination`.
        virtual void blit(const Bitmap& source, Rect destination, Point sourcePoint, int alpha) = 0;
        /// As `blit`, but only as far as the alpha of `mask`, placed in the same way, lets it through.
        virtual void blitMasked(const Bitmap& source, Rect destination, Point sourcePoint, const Bitmap& mask,
                                Point maskPoint, int alpha) = 0;
        virtual void drawLine(Rect clip, PointF from, PointF to, Colour colour, float width) = 0;
        /// Draws `curve` so that its point `curvePoint` falls on the top-left corner of `destination`.
        virtual void drawCurve(const Curve& curve, Rect destination, Point curvePoint, CurveColours colours,
                               float width, CurveOrientation orientation) = 0;
        virtual void fillRect(Rect rect, Colour colour) = 0;
        /// Transparent outside the bounds.
        virtual Colour getPixel(Point point) const = 0;
        virtual void blendPixel(Point point, Colour colour) = 0;

    protected:
        ~Owner() = default;
    };

    /// Puts back the clip, alpha and origin of a canvas when it goes out of scope.
    class SavedState {
    public:
        explicit SavedState(Canvas& canvas);
        ~SavedState();
        SavedState(const SavedState&) = delete;
        SavedState& operator=(const SavedState&) = delete;

    private:
        Canvas& canvas_;
        Rect clip_;
        int alpha_;
        Point origin_;
    };

    explicit Canvas(Owner& owner) : owner_(owner) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// Draws the whole of `source` with its top-left corner at `position`.
    void drawBitmap(const Bitmap& source, Point position, int opacity = fullAlpha);
    /// Fills `destination` from `source`, starting at `sourcePoint`.
    void drawBitmap(const Bitmap& source, Rect destination, Point sourcePoint, int opacity = fullAlpha);
    void drawBitmapMasked(const Bitmap& source, Rect destination, Point sourcePoint, const Bitmap& mask,
                          Point maskPoint);
    /// Stretches by thirds: the corners stay as they are, the edges and the middle are tiled. Nothing is scaled.
    void drawStretched(const Bitmap& source, Rect sourceRect, Rect destination, int opacity = fullAlpha);
    void drawText(Text& text, Point position, int opacity = fullAlpha);

    void fillRect(Rect rect, Colour colour);
    /// Draws a frame around `inner`, outside it.
    void drawFrame(Rect inner, Colour colour, int width);
    /// Both ends are included, in either order.
    void drawHorizontalLine(int x1, int y, int x2, Colour colour);
    void drawVerticalLine(int x, int y1, int y2, Colour colour);

    void drawLine(PointF from, PointF to, Colour colour, float width);
    /// Draws a line two pixels wide and fills the areas above and below it. `curvePoint` is the point of the curve's
    /// own space that falls on the top-left corner of `destination`.
    void drawCurve(const Curve& curve, Rect destination, Point curvePoint, Colour line, Colour above, Colour below);

    Rect clip;             ///< In canvas coordinates.
    int alpha = fullAlpha; ///< 0..255; multiplies all drawing.
    Point origin;          ///< The owner's pixel at canvas point (0, 0).

private:
    /// A rectangle's visible part in the owner's pixels, and how far clipping moved its top-left corner.
    struct Clipped {
        Rect area;
        Point shift;
    };

    Clipped clipped(Rect rect) const;
    Colour faded(Colour colour) const;
    void stretchAcross(const Bitmap& source, Rect sourceRect, Rect destination, int opacity);

    Owner& owner_;
};

} // namespace lumaris::gui
