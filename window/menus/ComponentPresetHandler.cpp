/*
 * Offers the presets of one parameter collection as a menu and moves them between that collection
 * and their files. PresetFileMenu drives it: its loading and saving end in read and write here,
 * which pass on the path and the file version and hand back success.
 */
#include "window/menus/ComponentPresetHandler.h"

#include "framework/parameters/ParameterCollection.h"
#include "framework/presets/PresetManager.h"

namespace lumaris {

ComponentPresetHandler::ComponentPresetHandler(GenericPluginInterface& window, ParameterCollection& collection,
                                               PresetManager& manager, int fileVersion)
    : PresetFileMenu(window, manager, "Korvane Component Presets"), collection_(collection), fileVersion_(fileVersion) {
}

bool ComponentPresetHandler::loadDefaultPreset() {
    const std::optional<Preset> preset = manager().findByName("Default");
    return preset && loadPreset(*preset);
}

void ComponentPresetHandler::fillMenu(gui::Menu& menu) {
    // Rescanning first lets the list show files added or removed since the last opening.
    manager().rescan();
    buildPresetSubmenu(menu, manager().tree()->root, {});
    menu.addSeparator();
    addSaveAsItem(menu);
}

bool ComponentPresetHandler::read(const Preset& preset) {
    return collection_.load(preset.path, fileVersion_);
}

bool ComponentPresetHandler::write(const Preset& preset) {
    return collection_.save(preset.path, fileVersion_);
}

} // namespace lumaris
