#pragma once

#include "gui/widgets/values/ValueControl.h"
#include "gui/widgets/values/ValueDragMapper.h"

namespace lumaris {

class Styles;

/// The marker that shows where in its steps an oscillator starts. The control spans all steps but takes the pointer
/// only on the marker, which comes back in at one end when it is dragged out at the other.
class PhaseOffsetSlider final : public gui::ValueControl {
public:
    PhaseOffsetSlider(gui::UserInterface& ui, const Styles& styles);

    gui::Rect getLocalRect() const override;
    int alphaAt(gui::Point point) const override { return getLocalRect().contains(point) ? gui::fullAlpha : 0; }
    void drawState(gui::Canvas& canvas, gui::DrawState state) override;

private:
    int markerLeft() const;
    bool hitMarker(gui::Point point) const;
    void setHighlighted(bool highlighted);

    void controlPropertyChanged(const void* property) override;
    void layout() override { mapper_.dragLength = width(); }
    void draw(gui::Canvas& canvas) override { drawState(canvas, gui::DrawState::normal); }
    void mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) override;
    void mouseMove(gui::Point point, gui::Modifiers modifiers) override;
    void mouseUp(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) override;
    void mouseLeave() override;

    const Styles& styles_;
    gui::ValueDragMapper mapper_;
    int lastX_ = 0;
    bool dragging_ = false;
    bool highlighted_ = false;
};

} // namespace lumaris
