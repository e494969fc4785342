#pragma once

#include "gui/drawing/Bitmap.h"

namespace lumaris::gui {

class AnimatedControl;

/// The hover highlight of a control, or of a part of one: a level that rises quickly when the pointer comes and falls
/// slowly when it goes. It must be a member of that control.
class Rollover {
public:
    /// An image and the alpha to draw it with.
    struct Look {
        const Bitmap& image;
        int alpha = fullAlpha;
    };

    explicit Rollover(AnimatedControl& control) : control_(control) {}

    /// 0..255.
    int level() const { return level_; }
    void setHovered(bool hovered);
    /// Holds the level where it is until the next `setHovered`.
    void freeze();

    /// The cross-fade between two images at the current level, valid until the next call.
    Look blend(const Bitmap& normal, const Bitmap& hover);
    /// Rises from `restingAlpha` to 255 with the level.
    int raise(int restingAlpha) const;

private:
    AnimatedControl& control_;
    Bitmap mixed_;
    int level_ = 0;
    bool hovered_ = false;
    bool frozen_ = false;
};

} // namespace lumaris::gui
