#pragma once

#include "gui/animation/AnimatedControl.h"
#include "gui/text/Alignment.h"

#include <functional>
#include <memory>

namespace lumaris::gui {

class Animation;
class ScrollArea;

/// Which of a child's attributes move while it comes or goes.
struct BarEffects {
    bool width = true;
    bool opacity = true;
};

/// Keeps its visible children in a row from left to right, and animates them in and out.
class ControlBar : public AnimatedControl {
public:
    using AnimatedControl::AnimatedControl;

    Property<Alignment> hAlign{this, Alignment::centre};                 ///< Of the row in the bar.
    Property<VerticalAlignment> vAlign{this, VerticalAlignment::centre}; ///< Of each child.
    Property<bool> autoSize{this, false};                                ///< The bar takes the size of its row.
    Property<int> margin{this, 0};                                       ///< Before the first child and after the last.
    Property<int> spacing{this, 0};
    BarEffects animationFlags; ///< For inserting and removing.
    NotifyEvent layoutEvent;   ///< Fired after each layout.

    /// Opens a gap at `index`, then fades the child in, keeping it in view in `scrollArea` if one is given.
    void insertChild(int index, std::unique_ptr<Control> control, ScrollArea* scrollArea);
    /// Fades the child out, closes its gap, deletes it and calls `done`. If something else deletes the child first,
    /// `done` is never called. Without an animator `done` runs at once, before the deletion.
    void removeChild(int index, std::function<void()> done);
    void collapseChild(Control& control);
    void expandChild(Control& control, int fullWidth, ScrollArea* scrollArea);
    /// The change that a child is going through, or null.
    Animation* animationOf(const Control& control) const;

protected:
    void propertyChanged(const void* property) override;
    void childChanged(Control* control, ChildChange change) override;
    void update() override;

private:
    void requestLayout();
    Point measureRow() const;
    void layoutRow();

    bool layoutNeeded_ = false;
    bool layingOut_ = false;
};

} // namespace lumaris::gui
