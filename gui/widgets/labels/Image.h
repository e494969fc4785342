#pragma once

#include "gui/controls/Control.h"
#include "gui/drawing/Bitmap.h"

#include <string_view>

namespace lumaris::gui {

/// Shows a bitmap, and takes the pointer where that is opaque.
class Image : public Control {
public:
    enum class Mode { plain, stretched };

    /// Shows `ownBitmap`, whose size it follows unless it is stretched.
    explicit Image(UserInterface& ui);
    /// The same, with an embedded image loaded.
    Image(UserInterface& ui, std::string_view fileName);
    /// Shows a bitmap that outlives the control, starting out at its size.
    Image(UserInterface& ui, const Bitmap& borrowed);

    Property<Mode> mode{this, Mode::plain};
    Property<Rect> hole{this, {}};    ///< A part of a plain image that is left undrawn.
    Property<Point> offset{this, {}}; ///< The pixel of a plain image that lies at the control's top-left corner.

    const Bitmap& bitmap() const { return bitmap_; }
    Bitmap& ownBitmap() { return ownBitmap_; }

    int alphaAt(Point point) const override { return bitmap_.getPixel(point).a; }

protected:
    void propertyChanged(const void* property) override;
    void layout() override { updateOpaque(); }
    void draw(Canvas& canvas) override;

private:
    void bitmapChanged();
    void updateOpaque();

    Bitmap ownBitmap_;
    const Bitmap& bitmap_;
};

} // namespace lumaris::gui
