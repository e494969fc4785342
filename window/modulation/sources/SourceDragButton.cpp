/*
 * Starts a modulation drag as soon as the button is pressed. The base class handles the press
 * first, then beginDrag gives the drag manager an object that carries the number of the source.
 */
#include "window/modulation/sources/SourceDragButton.h"

#include "window/modulation/sources/SourceController.h"
#include "window/modulation/targets/ModulationDragStage.h"

namespace lumaris {

namespace {
constexpr char dragHint[] =
    "Drag the source drag button to any target knob in the interface to create modulation connections. While dragging, "
    "you can hover above source buttons and component buttons to make different sources and components visible. For XY "
    "controllers, there are two source drag buttons, labeled X and Y.";
}

SourceDragButton::SourceDragButton(SourceInterface& panel, int output, const Style& style)
    : Button(panel.ui(), style), panel_(panel), output_(output) {
    animator = &panel.controller().window().animator();
    hint = dragHint;
}

void SourceDragButton::mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) {
    Button::mouseDown(button, point, modifiers);
    beginDrag();
}

void SourceDragButton::beginDrag() {
    // Worked out for each drag and not stored, because setIndex can give the panel another
    // instance. If its sources start at 6, output 1 drags source 7.
    const int source = panel_.sources().first + output_;
    panel_.controller().window().dragManager().startDrag(*this, std::make_unique<ModulationDragObject>(source));
}

} // namespace lumaris
