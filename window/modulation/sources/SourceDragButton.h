#pragma once

#include "gui/widgets/buttons/Button.h"

namespace lumaris {

class SourceInterface;

/// The button on a source panel from which one of its outputs is dragged onto a target. The drag starts with the press.
class SourceDragButton final : public gui::Button {
public:
    SourceDragButton(SourceInterface& panel, int output, const Style& style);

private:
    void mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) override;
    void beginDrag();

    SourceInterface& panel_;
    int output_;
};

} // namespace lumaris
