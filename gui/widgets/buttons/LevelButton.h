#pragma once

#include "gui/widgets/buttons/Button.h"
#include "gui/widgets/values/ValueDragMapper.h"

namespace lumaris::gui {

/// Shows its value as a bar under its caption; dragging sideways and the wheel change it. The bar is the style's off
/// icon, or its on icon under the pointer.
class LevelButton : public Button {
public:
    LevelButton(UserInterface& ui, const Style& style);

    void drawState(Canvas& canvas, DrawState state) override;

protected:
    void controlPropertyChanged(const void* property) override;
    void mouseDown(MouseButton button, Point point, Modifiers modifiers) override;
    void mouseMove(Point point, Modifiers modifiers) override;
    void mouseUp(MouseButton button, Point point, Modifiers modifiers) override;
    bool wheelStep(Point point, Modifiers modifiers, float step, bool vertical) override;

private:
    void renderLevel();
    void drawBar(Canvas& canvas, const Bitmap& bar) const;

    Bitmap normalLevel_; ///< The background with the bar on it.
    Bitmap hoverLevel_;
    ValueDragMapper mapper_;
    int lastX_ = 0;
    bool dragging_ = false;
};

} // namespace lumaris::gui
