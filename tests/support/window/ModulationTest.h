/*
 * Gives tests of the modulation editor short ways to its panels, and steps that act either through
 * the window or directly on the plug-in. The accessors look their part up at each call, so they
 * follow the window when it is closed and opened again. Steps that change something settle the
 * window before they return, so the panels can be inspected at once.
 */
#pragma once

#include "framework/modulation/ModMatrixParamController.h"
#include "tests/support/window/WindowTest.h"
#include "window/modulation/slots/SlotInterface.h"
#include "window/modulation/sources/ModulationScrollStrip.h"
#include "window/modulation/sources/SourceContainer.h"
#include "window/modulation/sources/SourceSelectionBar.h"
#include "window/product/ModulationArea.h"

namespace lumaris::support {

/// The open window, with short cuts to the parts of its modulation editor.
class ModulationTest : public WindowTest {
protected:
    /// A source and a target.
    using Connection = std::pair<int, int>;
    using Connections = std::vector<Connection>;
    using Names = std::vector<std::string>;

    SourceController& editor() const { return window().modulationArea().sourceController(); }
    SourceSelectionBar& bar() const { return editor().selectionBar(); }
    gui::ScrollArea& scrollArea() const { return editor().strip().area(); }
    SourceContainer& container(int position) const { return *editor().containers().at(position); }
    SourceInterface& sourcePanel(int position) const { return container(position).panel(); }
    SlotInterface* slotPanel(int slot) const { return editor().slotController().getSlotInterface(slot); }
    // Neither pointer is checked, so the slot needs a panel and the panel a control for that role.
    gui::ValueControl& slotControl(int slot, SlotInterface::Role role) const { return *slotPanel(slot)->control(role); }

    /// Through the menu.
    void addSource(const std::string& kindName) {
        // The kind is named as in the menu: "LFO" picks the item "New LFO".
        choose(*bar().addButton(), {"New " + kindName});
        ui().settle();
    }

    /// Appends slots behind the window's back, as a preset would.
    void addSlots(const Connections& added) {
        // The free slot is looked up anew for each pair, because the pair before has taken one.
        // The window settles only once, after all of them.
        for (const auto& [source, target] : added)
            plugin.slotController().connect(plugin.slotController().findFreeSlot(), source, target);
        ui().settle();
    }

    // Reads the plug-in, not the window, in slot order: slot 0 from source 1 to target 5 and slot
    // 1 from source 2 to target 5 give {{1, 5}, {2, 5}}.
    Connections connections() {
        Connections found;
        for (int slot = 0; slot < parameters.slots.activeCount(); ++slot)
            found.emplace_back(plugin.slotController().getSource(slot), plugin.slotController().getTarget(slot));
        return found;
    }

    Names sourceNames() const {
        Names names;
        for (const SourceContainer* each : editor().containers())
            names.push_back(each->panel().getName());
        return names;
    }

    void undo() {
        ui().click(button(HeaderButton::undo));
        ui().settle();
    }
};

} // namespace lumaris::support
