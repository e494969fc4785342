/*
 * Ends the upward path of invalidation by merging the rectangles into one dirty area, which the
 * next paint uses as its clip.
 */
#include "gui/controls/RootControl.h"

#include "gui/UserInterface.h"

namespace lumaris::gui {

namespace {
constexpr Colour blankColour{192, 192, 192, 255};
}

void RootControl::paintDirtyArea(Canvas& canvas) {
    canvas.origin = {};
    // Emptied before painting, so that an invalidation made while painting is kept for the next
    // pass.
    canvas.clip = std::exchange(dirtyArea_, {});
    paint(canvas);
}

void RootControl::draw(Canvas& canvas) {
    if (const Bitmap& background = ui().background(); background.hasPixels())
        canvas.drawBitmap(background, Point{});
    else
        canvas.fillRect(localRect(), blankColour);
}

void RootControl::invalidateInParent(Rect rect) {
    dirtyArea_ = unite(dirtyArea_, rect);
}

} // namespace lumaris::gui
