#pragma once

#include "base/platform/IntervalTimer.h"
#include "gui/animation/Animation.h"
#include "gui/widgets/buttons/Button.h"

namespace lumaris::gui {

class ScrollArea;

/// Scrolls an area, easing in and out, while it is held or a dragged object hovers over it. Moving the pointer during a
/// press changes the speed. Speeds are in pixels a second and positive towards the right; without an animator nothing
/// scrolls.
class ScrollButton final : public Button, private AnimatedObject {
public:
    enum class Direction { left, right };

    ScrollButton(ScrollArea& area, Direction direction, const Style& style);

    float hoverSpeed = 0; ///< While the pointer merely rests on the button.

    void setSpeed(float speed);
    /// Copies part of a background, at least two pixels wide, to draw behind the button. The copy fades out towards the
    /// middle of the strip, so the content seems to slide under it.
    void setEdgeImage(const Bitmap& background, Rect part);

    int alphaAt(Point point) const override;
    void dragTargetEvent(DragNotice notice, Point point) override;

private:
    void animate() override;
    void draw(Canvas& canvas) override;
    void mouseDown(MouseButton button, Point point, Modifiers modifiers) override;
    void mouseMove(Point point, Modifiers modifiers) override;
    void mouseUp(MouseButton button, Point point, Modifiers modifiers) override;
    void mouseEnter() override;
    void mouseLeave() override;

    float sign() const { return direction_ == Direction::right ? 1 : -1; }
    void scrubTo(int x);
    void followHover();

    Weak<ScrollArea> area_;
    Direction direction_;
    Bitmap edgeImage_;
    IntervalTimer sinceLastMove_;
    float targetSpeed_ = 0;
    float speed_ = 0;
    float remainderPixels_ = 0;
    int pressX_ = 0;
    bool scrubbing_ = false;
    bool animating_ = false;
};

} // namespace lumaris::gui
