#pragma once

#include "gui/widgets/buttons/Button.h"

namespace lumaris {

class SourceSelectionBar;

/// The frame on the selection bar around the sources that are in view. Dragging it scrolls the row; a click goes
/// through to the source button underneath.
class SourceSelector final : public gui::Button {
public:
    SourceSelector(SourceSelectionBar& bar, const Style& style);

private:
    enum class Gesture { none, pressed, dragging };

    void mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) override;
    void mouseMove(gui::Point point, gui::Modifiers modifiers) override;
    void mouseUp(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) override;

    SourceSelectionBar& bar_;
    Gesture gesture_ = Gesture::none;
    gui::Point lastPointInBar_;
};

} // namespace lumaris
