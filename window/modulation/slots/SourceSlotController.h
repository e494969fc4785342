#pragma once

#include "window/modulation/slots/AbstractSlotController.h"

namespace lumaris {

class SourceController;

/// Shows each slot as a panel above the source that it reads. The panels are children of the source containers and are
/// made, reused and deleted here; a slot whose source has no container has no panel.
class SourceSlotController final : public AbstractSlotController {
public:
    SourceSlotController(ModulationMatrixPluginInterface& window, SourceController& sourceController);

    SlotInterface* getSlotInterface(int slot) const override;

private:
    void updateSlots(const std::vector<FilterState>& states) override;
    std::vector<SlotInterface*> updatePanelsOf(int source, gui::Control& container,
                                               const std::vector<FilterState>& states);

    SourceController& sourceController_;
    std::vector<gui::Weak<SlotInterface>> panels_; ///< By slot.
};

} // namespace lumaris
