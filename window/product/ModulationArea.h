#pragma once

#include "window/modulation/sources/SourceController.h"
#include "window/modulation/targets/ModulationIndicatorManager.h"

namespace lumaris {

class LumarisInterface;

/// The lower band of the product's window: the modulation editor with the product's pictures, measurements, kinds of
/// source and panels. It adds its controls to the root and must outlive them.
class ModulationArea final : private SourceController::Listener {
public:
    explicit ModulationArea(LumarisInterface& window);

    SourceController& sourceController() const { return controller_; }
    AbstractSlotController& slotController() const { return controller_.slotController(); }
    ModulationIndicatorManager& indicators() { return indicators_; }

    /// Takes the width of the root control.
    void fitToWindow();

private:
    void styleSelectionBar();
    void styleStrip();
    void styleIndicators();
    void addSourceKinds();

    std::unique_ptr<gui::Button> createControl(SourceController::ButtonKind kind) override;
    std::unique_ptr<SourceInterface> createSourceInterface(SourceController& controller, SourceId id) override;
    std::unique_ptr<SlotInterface> createSlotInterface(AbstractSlotController& controller) override;
    float getSourceDisplayValue(int source) override;

    LumarisInterface& window_;
    SourceController& controller_;
    ModulationIndicatorManager indicators_;
};

} // namespace lumaris
