/*
 * Shifts its children sideways to follow `scrollOffset`. Child and margin changes lead to
 * `updateContentWidth`; the resulting `contentWidth` limits `scrollOffset`, and a changed offset
 * moves the children in `applyScroll`. `appliedShift_` remembers the shift already contained in
 * their positions, so each pass moves them only by the difference. `shifting_` keeps these moves
 * from being taken for content changes.
 */
#include "gui/layout/ScrollArea.h"

#include "gui/animation/Animator.h"
#include "gui/animation/ValueAnimation.h"

namespace lumaris::gui {

Rect ScrollArea::getContentBounds() const {
    Rect content;
    for (int i = 0; i < childCount(); ++i)
        content = unite(content, child(i).bounds);
    return content;
}

void ScrollArea::propertyChanged(const void* property) {
    AnimatedControl::propertyChanged(property);
    const bool marginsChanged = property == &marginWhenScrolling || property == &margin || property == &innerMargin;
    if (marginsChanged || property == &autoContentWidth)
        updateContentWidth();
    if (marginsChanged || property == &scrollOffset)
        applyScroll();
    if (property == &contentWidth) {
        scrollOffset.setRange(0, maxOffset());
        contentWidthEvent.fire();
    }
}

void ScrollArea::childChanged(Control*, ChildChange) {
    // Halfway through a shift the children are further apart, or closer, than they will end up.
    if (!shifting_)
        updateContentWidth();
}

void ScrollArea::layout() {
    updateContentWidth();
    // `maxOffset` depends on the area's own width too, so the range is renewed even if
    // `contentWidth` keeps its value.
    scrollOffset.setRange(0, maxOffset());
    applyScroll();
}

void ScrollArea::updateContentWidth() {
    if (!autoContentWidth)
        return;
    const bool overflowed = overflows();
    // With `marginWhenScrolling` the fit is judged without `margin`, so the margin alone cannot
    // cause an overflow. At width 100, margin 10 and no inner margin, content 95 wide stays 95,
    // and 105 becomes 125.
    const int bareWidth = getContentBounds().width() + 2 * innerMargin;
    contentWidth = marginWhenScrolling && bareWidth <= width() ? bareWidth : bareWidth + 2 * margin;

    if (marginWhenScrolling && overflows() != overflowed) {
        // Starting past the margin that has just appeared leaves the content where it was.
        if (overflows())
            scrollOffset = margin.get();
        applyScroll();
    }
}

void ScrollArea::applyScroll() {
    const int leadingMargin = marginWhenScrolling && !overflows() ? 0 : margin.get();
    // With margin 10 in force and no inner margin, offset 30 gives a shift of 20, and offset 0
    // gives -10, which leaves the margin free on the left.
    const int shift = scrollOffset - innerMargin - leadingMargin;
    const int distance = shift - std::exchange(appliedShift_, shift);

    // The former value is restored later, not false, so a nested call cannot lift the outer one's
    // guard.
    const bool wasShifting = std::exchange(shifting_, true);
    for (int i = 0; i < childCount(); ++i)
        child(i).setLeft(child(i).left() - distance);
    shifting_ = wasShifting;
    scrolledEvent.fire();
}

bool ScrollArea::wheelScroll(Point, Modifiers, float pixels, bool vertical) {
    if (!vertical)
        scrollOffset = scrollOffset + static_cast<int>(pixels);
    return true;
}

void ScrollArea::scrollToShow(const Control* control, Rect rect, bool immediate) {
    const int distance = control ? distanceToShow(*control, rect) : distanceToCloseGap(rect);
    const int target = std::clamp(scrollOffset + distance, 0, maxOffset());
    if (target != scrollOffset && animator && !immediate)
        animator.get()->start<ValueAnimation<int, LimitedProperty<int>>>(*this, scrollOffset, scrollOffset, target);
    else
        scrollOffset = target;
}

// A positive result moves the content left. For `rect` from 0 to 100, a control 30 wide gives 20
// when it lies at 90, and -15 when it lies at -15.
int ScrollArea::distanceToShow(const Control& control, Rect rect) const {
    const int x = control.offsetInRoot().x - offsetInRoot().x;
    const int controlWidth = control.width();
    if (controlWidth >= rect.width()) {
        int wantedX = (rect.left + rect.right) / 2 - controlWidth / 2;
        if (controlWidth < innerRect().width())
            wantedX = std::clamp(wantedX, innerRect().left, innerRect().right - controlWidth);
        return x - wantedX;
    }
    return x >= rect.left ? std::max(x + controlWidth - rect.right, 0) : x - rect.left;
}

// Takes the lesser of the gap at one end and the content hidden beyond the other. For `rect` from
// 0 to 100, content from -50 to 70 gives -30, and content from 20 to 130 gives 20.
int ScrollArea::distanceToCloseGap(Rect rect) const {
    const Rect content = getContentBounds();
    if (content.left <= rect.left)
        return -std::min(rect.left - content.left, std::max(rect.right - content.right, 0));
    return std::min(content.left - rect.left, std::max(content.right - rect.right, 0));
}

} // namespace lumaris::gui
