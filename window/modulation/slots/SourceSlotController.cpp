/*
 * Shows the active slots as panels inside the containers of their sources. Each update goes
 * through the containers, reuses or makes the panels for their sources, lays them out, and finally
 * destroys the panels that found no place. The panels are held weakly, by slot, so an entry
 * becomes null once its panel is deleted.
 */
#include "window/modulation/slots/SourceSlotController.h"

#include "framework/modulation/ModMatrixParamController.h"
#include "window/modulation/slots/SlotInterface.h"
#include "window/modulation/sources/SourceContainer.h"
#include "window/modulation/sources/SourceController.h"

#include <algorithm>

namespace lumaris {

SourceSlotController::SourceSlotController(ModulationMatrixPluginInterface& window, SourceController& sourceController)
    : AbstractSlotController(window), sourceController_(sourceController),
      panels_(static_cast<std::size_t>(matrix().slotCount())) {}

SlotInterface* SourceSlotController::getSlotInterface(int slot) const {
    return slot >= 0 && slot < std::ssize(panels_) ? panels_[slot].get() : nullptr;
}

void SourceSlotController::updateSlots(const std::vector<FilterState>& states) {
    // Starts with all panels and crosses out those that are placed. If slots 0 to 2 have panels
    // and only two slots are still active, the panel of slot 2 is left over.
    std::vector<gui::Weak<SlotInterface>> unplaced = panels_;
    for (SourceContainer* container : sourceController_.containers()) {
        const IndexRange sources = container->panel().sources();
        std::vector<SourceContainer::Band> bands;
        for (int source = sources.first; source < sources.end(); ++source) {
            // A source without slots still adds an empty band, so band i belongs to source
            // sources.first + i.
            bands.push_back(updatePanelsOf(source, *container, states));
            for (const SlotInterface* panel : bands.back())
                unplaced[panel->slot()] = nullptr;
        }
        container->layoutSlots(bands, !targetFilter().isEmpty());
    }

    // Waits until all containers are done, since a slot whose source has changed may find its
    // place in a later one.
    for (SlotInterface* panel : unplaced)
        if (panel)
            panel->destroy();
    sourceController_.slotsRebuilt(static_cast<int>(states.size()));
}

/// Brings the panels of the active slots that read `source` up to date, in `container`, and answers them in order.
std::vector<SlotInterface*> SourceSlotController::updatePanelsOf(int source, gui::Control& container,
                                                                 const std::vector<FilterState>& states) {
    std::vector<SlotInterface*> found;
    for (int slot = 0; slot < std::ssize(states); ++slot) {
        if (matrix().getSource(slot) != source)
            continue;
        gui::Weak<SlotInterface>& panel = panels_[slot];
        if (panel) {
            panel->moveTo(container);
        } else {
            panel = &container.addChild(sourceController_.listener().createSlotInterface(*this));
            // Must come before refresh, which reads the slot. A reused panel needs no new binding,
            // because its place in panels_ is its slot.
            panel->setSlot(slot);
        }
        panel->filterState = states[slot];
        panel->refresh();
        found.push_back(panel);
    }
    return found;
}

} // namespace lumaris
