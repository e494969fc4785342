#pragma once

#include "window/modulation/targets/ModulationComponentDisplay.h"
#include "window/sections/ComponentButton.h"

namespace lumaris {

/// A component button whose page filters the slots when a click opens it. A drag that rests on it opens or closes the
/// page to reach other targets, and the page goes back to how it was when the drag ends.
class ModulationComponentButton : public ComponentButton {
public:
    ModulationComponentButton(ModulationComponentDisplay& display, int page);

    void dragTargetEvent(gui::DragNotice notice, gui::Point point) override;

protected:
    void clickAction(gui::MouseButton button, gui::Modifiers modifiers) override;

private:
    ModulationComponentDisplay& modulationDisplay_;
    bool pageWasShown_ = false;
};

} // namespace lumaris
