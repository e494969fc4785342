#pragma once

#include "gui/widgets/buttons/Button.h"

namespace lumaris::gui {

/// Shows its value as a number, which dragging up and down changes.
class IntValueButton : public Button {
public:
    IntValueButton(UserInterface& ui, const Style& style);

    int pixelsPerStep = 10; ///< A tenth of this with Shift.

protected:
    void controlPropertyChanged(const void* property) override;
    void mouseDown(MouseButton button, Point point, Modifiers modifiers) override;
    void mouseMove(Point point, Modifiers modifiers) override;
    void mouseUp(MouseButton button, Point point, Modifiers modifiers) override;

private:
    /// Where the steps of a drag are counted from.
    struct Origin {
        int y = 0;
        int value = 0;
        Modifiers modifiers;
    };

    void updateCaption();

    Origin origin_;
    bool dragging_ = false;
};

} // namespace lumaris::gui
