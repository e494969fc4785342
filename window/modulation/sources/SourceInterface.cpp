/*
 * Provides the common part of a source panel: its background, a remove button and a drag button
 * for each output. The id ties the panel to its instance, and sources() looks up the range from it
 * at each call, so a panel can be moved to another index without being rebuilt.
 */
#include "window/modulation/sources/SourceInterface.h"

#include "window/modulation/sources/SourceController.h"
#include "window/modulation/sources/SourceDragButton.h"
#include "window/modulation/sources/SourceSelectionBar.h"

namespace lumaris {

namespace {
constexpr char removeHint[] =
    "The Remove Source button removes the modulation source from the interface.\n\nNote: This will also remove all "
    "slots that use this modulation source, since these are no longer valid.";
}

SourceInterface::SourceInterface(SourceController& controller, SourceId id, const gui::Button::Style& dragButtonStyle,
                                 const gui::Button::Style& removeButtonStyle)
    : DynamicInterface(controller.window()), slotColumnStart(controller.look.slotColumnStart), controller_(controller),
      id_(id), removeButton_(add<gui::Button>(ui(), removeButtonStyle)) {
    // The size comes from the controller's bitmap, which must therefore be set before the first
    // panel is made.
    setSize(controller.panelBackground.width(), controller.panelBackground.height());
    removeButton_.animator = &controller.window().animator();
    removeButton_.hint = removeHint;
    setCloseButton(removeButton_);

    for (int output = 0; output < sources().count; ++output)
        dragButtons_.push_back(&add<SourceDragButton>(*this, output, dragButtonStyle));
}

IndexRange SourceInterface::sources() const {
    return controller_.getSourceRange(id_);
}

void SourceInterface::setName(const std::string& name) {
    // The selection bar's buttons hold copies of the name, so they are refreshed, but only when it
    // has really changed.
    if (std::exchange(name_, name) != name)
        controller_.selectionBar().refresh();
}

void SourceInterface::setIndex(int index) {
    id_.index = index;
    // The bindings were made for the former index and must not outlive it.
    releaseBindings();
}

void SourceInterface::removeRequest() {
    controller_.removeSource(id_);
}

void SourceInterface::draw(gui::Canvas& canvas) {
    const gui::Bitmap& background = controller_.panelBackground;
    canvas.drawStretched(background, background.bounds(), localRect());
}

} // namespace lumaris
