/*
 * Places visible children side by side and starts the animations that bring them in, take them out
 * or change their width. Property and child changes only mark the row as stale; `update` then does
 * one layout for all of them and fires `layoutEvent`. As an animation changes a child's width,
 * `childChanged` asks for a new layout, so the neighbours move along. Without an animator each
 * operation takes effect at once.
 */
#include "gui/layout/ControlBar.h"

#include "gui/animation/Animator.h"
#include "gui/layout/BarAnimation.h"

namespace lumaris::gui {

namespace {
constexpr BarEffects widthOnly{.width = true, .opacity = false};
}

void ControlBar::insertChild(int index, std::unique_ptr<Control> control, ScrollArea* scrollArea) {
    if (Animator* const running = animator) {
        // Must come before the zeroing below: the animation takes the child's present width and
        // opacity as the full values, and would otherwise grow towards nothing.
        running->start<GrowAnimation>(*control, animationFlags, control->width(), scrollArea);
        if (animationFlags.width)
            control->setWidth(0);
        if (animationFlags.opacity)
            control->opacity = 0;
    }
    addChild(std::move(control), index);
}

void ControlBar::removeChild(int index, std::function<void()> done) {
    const Weak removed(&child(index));
    if (Animator* const running = animator) {
        running->start<RemovalAnimation>(*removed, animationFlags, std::move(done));
        return;
    }
    // `done` may itself delete the child, hence the weak pointer and the second look.
    done();
    if (removed)
        removed->destroy();
}

void ControlBar::collapseChild(Control& control) {
    if (Animator* const running = animator)
        running->start<ShrinkAnimation>(control, widthOnly);
    else
        control.setWidth(0);
}

// The full width comes from the caller, since a collapsed child's own width is 0.
void ControlBar::expandChild(Control& control, int fullWidth, ScrollArea* scrollArea) {
    if (Animator* const running = animator)
        running->start<GrowAnimation>(control, widthOnly, fullWidth, scrollArea);
    else
        control.setWidth(fullWidth);
}

Animation* ControlBar::animationOf(const Control& control) const {
    return animator ? animator.get()->find(&control) : nullptr;
}

void ControlBar::propertyChanged(const void* property) {
    AnimatedControl::propertyChanged(property);
    if (property == &hAlign || property == &vAlign || property == &autoSize || property == &margin ||
        property == &spacing)
        requestLayout();
}

void ControlBar::childChanged(Control*, ChildChange change) {
    if (!layingOut_ && (change == ChildChange::added || change == ChildChange::removed ||
                        change == ChildChange::visibility || change == ChildChange::bounds))
        requestLayout();
}

void ControlBar::requestLayout() {
    layoutNeeded_ = true;
    requestUpdate();
}

void ControlBar::update() {
    // Clearing the flag before the work lets a request made by a `layoutEvent` listener stand.
    if (!layingOut_ && std::exchange(layoutNeeded_, false)) {
        // Keeps `childChanged` from answering the moves made by `layoutRow` with yet another
        // layout.
        layingOut_ = true;
        layoutRow();
        layingOut_ = false;
        layoutEvent.fire();
    }
    AnimatedControl::update();
}

// Must add up the same widths and gaps as `layoutRow`. With margin 4, spacing 2 and two visible
// children 10 and 20 wide, the width is 8 + 10 + 2 + 20 = 40.
Point ControlBar::measureRow() const {
    Point size{2 * margin, 0};
    for (int i = 0; i < childCount(); ++i) {
        if (child(i).visible) {
            size.x += (i > 0 ? spacing.get() : 0) + child(i).width();
            size.y = std::max(size.y, child(i).height());
        }
    }
    return size;
}

void ControlBar::layoutRow() {
    const Point row = measureRow();
    Point start{margin, 0};
    int rowHeight = 0; // Unless the row is aligned as a whole, it grows with the children placed so far.
    if (!autoSize && (hAlign != Alignment::left || vAlign != VerticalAlignment::centre)) {
        if (hAlign != Alignment::left)
            start.x = alignedOffset(hAlign.get(), width() - row.x);
        start.y = alignedOffset(vAlign.get(), height() - row.y);
        rowHeight = row.y;
    }

    int x = start.x;
    for (int i = 0; i < childCount(); ++i) {
        Control& placed = child(i);
        if (!placed.visible)
            continue;
        if (i > 0)
            x += spacing;
        rowHeight = std::max(rowHeight, placed.height());
        placed.setPosition(x, start.y + alignedOffset(vAlign.get(), rowHeight - placed.height()));
        x += placed.width();
    }
    if (autoSize)
        setSize(row.x, row.y);
}

} // namespace lumaris::gui
