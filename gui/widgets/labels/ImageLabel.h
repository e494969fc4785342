#pragma once

#include "gui/controls/Control.h"
#include "gui/drawing/Bitmap.h"
#include "gui/text/Alignment.h"
#include "gui/text/Text.h"

#include <memory>

namespace lumaris::gui {

/// A wrapping text on a picture. It is as wide as the picture, which it stretches downwards when the text needs it.
class ImageLabel : public Control {
public:
    explicit ImageLabel(UserInterface& ui);

    Property<Alignment> horizontalAlignment{this, Alignment::left}; ///< Only for a text that does not wrap.
    Property<bool> autoHeight{this, true};
    Property<Rect> margins{this, {5, 5, 5, 5}}; ///< The distance of the text from each edge.

    Text& text() const { return *text_; }
    Bitmap& image() { return image_; }

protected:
    void propertyChanged(const void* property) override;
    void draw(Canvas& canvas) override;

private:
    void updateSize();
    void contentChanged();
    int textLeft() const;

    std::unique_ptr<Text> text_;
    Bitmap image_;
};

} // namespace lumaris::gui
