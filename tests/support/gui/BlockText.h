#pragma once

#include "gui/drawing/Bitmap.h"
#include "gui/text/Text.h"

namespace lumaris::support {

/// A text in a fixed-pitch font whose every cell is solid, so that sizes and colours can be checked without a font.
class BlockText final : public gui::Text {
public:
    static constexpr int characterWidth = 5;
    static constexpr int lineHeight = 13;

    const gui::Bitmap& getBitmap() override;
    int getWidth() override { return measure().x; }
    int getHeight() override { return measure().y; }

private:
    gui::Point measure() const;

    gui::Bitmap bitmap_;
};

} // namespace lumaris::support
