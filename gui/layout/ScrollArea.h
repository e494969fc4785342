#pragma once

#include "gui/animation/AnimatedControl.h"

namespace lumaris::gui {

/// A window onto children that may be wider than itself. It scrolls horizontally by moving them, so a child's position
/// is its place in the content minus `appliedShift`.
class ScrollArea : public AnimatedControl {
public:
    using AnimatedControl::AnimatedControl;

    Property<bool> marginWhenScrolling{this, false}; ///< `margin` applies only while the content does not fit.
    Property<bool> autoContentWidth{this, true};     ///< `contentWidth` follows the children.
    Property<int> margin{this, 0};                   ///< Space on both sides of the content.
    Property<int> innerMargin{this, 0};              ///< Further space on both sides, whether or not the content fits.
    Property<int> contentWidth{this, 0};             ///< Margins included.
    LimitedProperty<int> scrollOffset{this, {0, 0}, 0};

    NotifyEvent contentWidthEvent;
    NotifyEvent scrolledEvent; ///< Fired after the children were moved.

    /// The union of the children's bounds.
    Rect getContentBounds() const;
    bool overflows() const { return contentWidth > width(); }
    int maxOffset() const { return std::max(contentWidth - width(), 0); }
    int appliedShift() const { return appliedShift_; }
    /// The area less its margins.
    Rect innerRect() const { return {margin, 0, width() - margin, height()}; }

    /// Scrolls a descendant into `rect`, or centres it on `rect` if it is at least as wide. For null, scrolls just
    /// enough to close a gap between the content and an edge of `rect`. Animated unless `immediate`.
    void scrollToShow(const Control* control, Rect rect, bool immediate);

protected:
    void propertyChanged(const void* property) override;
    void childChanged(Control* control, ChildChange change) override;
    void layout() override;
    bool wheelScroll(Point point, Modifiers modifiers, float pixels, bool vertical) override;

private:
    void updateContentWidth();
    void applyScroll();
    int distanceToShow(const Control& control, Rect rect) const;
    int distanceToCloseGap(Rect rect) const;

    int appliedShift_ = 0;
    bool shifting_ = false;
};

} // namespace lumaris::gui
