#pragma once

#include "gui/layout/ScrollArea.h"
#include "gui/layout/ScrollButton.h"

namespace lumaris::gui {

/// A scroll area with a scroll button lying over each end. The content goes into `area()`.
class ScrollStrip : public AnimatedControl {
public:
    ScrollStrip(UserInterface& ui, const Button::Style& leftStyle, const Button::Style& rightStyle);

    /// The buttons and the area's margin appear only while the content does not fit.
    Property<bool> autoHide{this, false};

    ScrollArea& area() const { return area_; }
    ScrollButton& leftButton() const { return leftButton_; }
    ScrollButton& rightButton() const { return rightButton_; }

protected:
    void propertyChanged(const void* property) override;
    void layout() override;

private:
    void updateButtons();

    ScrollArea& area_;
    ScrollButton& leftButton_;
    ScrollButton& rightButton_;
};

} // namespace lumaris::gui
