#pragma once

#include "gui/layout/ScrollStrip.h"
#include "gui/overlays/DragManager.h"

namespace lumaris {

/// Lets a drag scroll the strip by resting on its buttons.
void addScrollButtonsAsHoverTargets(gui::ScrollStrip& strip, gui::DragManager& dragManager);

/// The strip in which the sources and their slots scroll. While there is little in it, it tells the user what to do.
class ModulationScrollStrip final : public gui::ScrollStrip {
public:
    ModulationScrollStrip(gui::UserInterface& ui, gui::DragManager& dragManager, const gui::Button::Style& leftStyle,
                          const gui::Button::Style& rightStyle);

    /// Empty while there is no advice.
    gui::Text& advice() const { return *advice_; }
    void showAdvice(const std::string& text, gui::Point offsetFromCentre);

private:
    void draw(gui::Canvas& canvas) override;

    std::unique_ptr<gui::Text> advice_;
    gui::Point adviceOffset_;
};

} // namespace lumaris
