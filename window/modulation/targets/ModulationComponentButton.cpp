/*
 * Lets a component button open its page for a resting drag, and reports clicks to the display so
 * that the slot filter can follow.
 */
#include "window/modulation/targets/ModulationComponentButton.h"

#include "window/modulation/slots/AbstractSlotController.h"

namespace lumaris {

ModulationComponentButton::ModulationComponentButton(ModulationComponentDisplay& display, int page)
    : ComponentButton(display, page), modulationDisplay_(display) {
    display.slotController().window().dragManager().addTarget(*this, gui::DragManager::Role::hoverOnly);
}

void ModulationComponentButton::dragTargetEvent(gui::DragNotice notice, gui::Point) {
    const bool pageIsShown = display().isPageShown(page());
    if (notice == gui::DragNotice::started)
        pageWasShown_ = pageIsShown;
    else if (notice == gui::DragNotice::rested || (notice == gui::DragNotice::ended && pageIsShown != pageWasShown_))
        display().toggleComponent(page());
}

void ModulationComponentButton::clickAction(gui::MouseButton button, gui::Modifiers modifiers) {
    ComponentButton::clickAction(button, modifiers);
    // Comes after the base class has handled the click, because the display checks whether the
    // page is shown now.
    modulationDisplay_.componentToggled(page());
}

} // namespace lumaris
