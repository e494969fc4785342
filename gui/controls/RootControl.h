#pragma once

#include "gui/controls/Control.h"

namespace lumaris::gui {

/// The top of the control tree. It draws the window's background and collects what needs repainting; a platform
/// derives from it to tie it to a real window.
class RootControl : public Control {
public:
    using Control::Control;

    /// The union of everything invalidated since the last `paintDirtyArea`.
    Rect dirtyArea() const { return dirtyArea_; }
    /// Repaints that area, and nothing else, on the canvas of a back buffer.
    void paintDirtyArea(Canvas& canvas);

protected:
    void draw(Canvas& canvas) override;
    void invalidateInParent(Rect rect) override;

private:
    Rect dirtyArea_;
};

} // namespace lumaris::gui
