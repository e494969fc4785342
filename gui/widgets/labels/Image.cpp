/*
 * Draws a bitmap, either its own or a borrowed one, through the single reference `bitmap_`.
 * Changes of bitmap, layout, mode, hole or offset lead to updateOpaque, which works out whether
 * the control hides everything behind it.
 */
#include "gui/widgets/labels/Image.h"

namespace lumaris::gui {

Image::Image(UserInterface& ui) : Control(ui), bitmap_(ownBitmap_) {
    ownBitmap_.updateEvent.add([this] { bitmapChanged(); });
}

Image::Image(UserInterface& ui, std::string_view fileName) : Image(ui) {
    ownBitmap_.loadResource(fileName);
}

Image::Image(UserInterface& ui, const Bitmap& borrowed) : Control(ui), bitmap_(borrowed) {
    // Nothing subscribes to a borrowed bitmap, so its size is taken just this once.
    bitmapChanged();
}

void Image::bitmapChanged() {
    const Lock lock(*this);
    if (mode != Mode::stretched)
        setSize(bitmap_.width(), bitmap_.height());
    updateOpaque();
    invalidate();
}

void Image::updateOpaque() {
    const Rect shown = bitmap_.bounds().translated(-offset.get());
    // A plain bitmap 100 pixels wide with an offset of 10 reaches from -10 to 90, so it covers a
    // control 90 wide but not one of 100.
    const bool covers = mode == Mode::stretched || intersect(shown, localRect()) == localRect();
    opaque = covers && bitmap_.hasPixels() && !bitmap_.hasAlpha && hole->isEmpty();
}

void Image::propertyChanged(const void* property) {
    if (property == &mode || property == &hole || property == &offset) {
        updateOpaque();
        invalidate();
    }
    Control::propertyChanged(property);
}

void Image::draw(Canvas& canvas) {
    const Rect gap = hole;
    if (mode == Mode::stretched) {
        canvas.drawStretched(bitmap_, bitmap_.bounds(), localRect());
    } else if (gap.isEmpty()) {
        canvas.drawBitmap(bitmap_, -offset.get());
    } else {
        // Four pieces surround the hole: full-width strips above and below, and the sides between
        // them. Adding the offset to a piece's corner finds its source pixel, so the pieces line
        // up with the undivided picture.
        const Rect aroundGap[] = {{0, 0, width(), gap.top},
                                  {0, gap.top, gap.left, gap.bottom},
                                  {gap.right, gap.top, width(), gap.bottom},
                                  {0, gap.bottom, width(), height()}};
        for (const Rect& piece : aroundGap)
            canvas.drawBitmap(bitmap_, piece, piece.topLeft() + offset.get());
    }
}

} // namespace lumaris::gui
