/*
 * Builds the items that switch MIDI on or off, unbind controllers and load or save the controller
 * map. Items that change the map go through addMapItem, which also tells an open MIDI-learn
 * overlay about it. Captions and bindings are taken when the menu is filled, while the overlay is
 * looked up when an item is chosen.
 */
#include "window/menus/MidiMenu.h"

#include "base/Text.h"
#include "framework/core/GenericPlugin.h"
#include "framework/midi/MidiVirtualPluginParameter.h"
#include "framework/setup/PluginGlobals.h"
#include "window/generic/GenericPluginInterface.h"

namespace lumaris {

void MidiMenu::fillMenu(gui::Menu& menu) {
    PluginGlobals& globals = window().core().globals();

    addReceiveItem(menu);
    fillClearMenu(menu.addItem("Clear"));
    addMapItem(menu, "Revert", [&globals] { globals.loadMidiControllerMap(); });
    menu.addItem("Save", [&globals] { globals.saveMidiControllerMap(); });
    if (!window().core().isEffect())
        addMapItem(menu, "Load Factory Settings", [&globals] { globals.loadDefaultMidiControllerMap(); });
}

void MidiMenu::addReceiveItem(gui::Menu& menu) {
    using MidiState = GenericPlugin::MidiState;

    AbstractPluginParameter* parameter = window().core().midiStateParameter();
    if (!parameter)
        return;
    const bool isReceiving = window().core().midiState() == MidiState::enabled;
    const auto otherState = static_cast<float>(isReceiving ? MidiState::disabled : MidiState::enabled);
    // The target state is fixed together with the caption, so the item does what it says even if
    // the state changes while the menu is open.
    menu.addItem(isReceiving ? "Disable MIDI" : "Enable MIDI", [=] { parameter->setValue(otherState); });
    menu.addSeparator();
}

void MidiMenu::fillClearMenu(gui::MenuItem& submenu) {
    const GenericPlugin& core = window().core();
    for (int index = 0; index < core.getParameterCount(); ++index)
        addClearItem(submenu, index, core.getParameter(index).getName());
    for (const MidiVirtualPluginParameter* parameter : core.virtualParameters())
        addClearItem(submenu, parameter->getIndex(), parameter->getName());

    // Counted before the separator and Clear All are added, so with nothing bound the submenu is
    // disabled and stays empty.
    submenu.enabled = submenu.getItemCount() > 0;
    if (submenu.enabled) {
        submenu.addSeparator();
        addMapItem(submenu, "Clear All", [&core] { core.midiControllerMap().clear(); });
    }
}

void MidiMenu::addClearItem(gui::Menu& menu, int parameter, const std::string& name) {
    MidiControllerMap& map = window().core().midiControllerMap();
    // A negative controller means unbound and gives no item. Controller 7 on a parameter named
    // Cutoff gives "7: Cutoff", and choosing it assigns -1, no parameter, to controller 7.
    if (const int controller = map.controllerOf(parameter); controller >= 0)
        addMapItem(menu, intToString(controller) + ": " + name, [&map, controller] { map.assign(controller, -1); });
}

void MidiMenu::addMapItem(gui::Menu& menu, std::string caption, std::function<void()> change) {
    menu.addItem(std::move(caption), std::move(change)).selectedEvent.add([this] {
        if (AbstractMidiLearnController* overlay = window().midiLearnOverlay())
            overlay->controllerMapChanged();
    });
}

} // namespace lumaris
