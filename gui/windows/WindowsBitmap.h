#pragma once

#include "gui/drawing/Bitmap.h"
#include "gui/windows/Gdi.h"

namespace lumaris::gui {

/// A bitmap whose pixels live in a DIB section, so that GDI can draw on them and copy them to the screen.
class WindowsBitmap final : public Bitmap {
public:
    /// Null while there are no pixels.
    HBITMAP section() const { return section_.get(); }

    /// Copies the whole bitmap to a device context, without blending.
    void paintTo(HDC target, Point position) const;

private:
    Pixel* allocPixels(int columns, int rows) override;

    GdiObject<HBITMAP> section_;
};

} // namespace lumaris::gui
