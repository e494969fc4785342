#pragma once

#include "window/modulation/slots/SlotInterface.h"

namespace lumaris {

class ModulationIndicatorManager;

/// The product's slot panel: a level slider that carries the target's name, with the invert and bypass toggles to its
/// left and the target menu and remove button to its right.
class LumarisSlotInterface final : public SlotInterface {
public:
    LumarisSlotInterface(AbstractSlotController& controller, ModulationIndicatorManager& indicators);

    void setSlot(int slot) override;
    void refresh() override;

private:
    void draw(gui::Canvas& canvas) override;
    gui::SelectButton& addControls();
    gui::Image& addBypassDimmer();
    void enableTargetsInUse();

    ModulationIndicatorManager& indicators_;
    const gui::Bitmap& background_;
    // In painting order.
    gui::Image& activeOverlay_;
    gui::SelectButton& targetButton_;
    gui::Image& bypassDimmer_;
    gui::ToggleButton& bypassButton_;
};

} // namespace lumaris
