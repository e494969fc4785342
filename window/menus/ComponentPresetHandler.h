#pragma once

#include "window/menus/PresetFileMenu.h"

namespace lumaris {

class ParameterCollection;

/// The menu of the presets of one section, such as the delays or one step oscillator.
class ComponentPresetHandler final : public PresetFileMenu {
public:
    ComponentPresetHandler(GenericPluginInterface& window, ParameterCollection& collection, PresetManager& manager,
                           int fileVersion);

    /// As `loadPreset`, for the one named "Default"; false without a message if there is none.
    bool loadDefaultPreset();

private:
    void fillMenu(gui::Menu& menu) override;
    bool read(const Preset& preset) override;
    bool write(const Preset& preset) override;

    ParameterCollection& collection_;
    int fileVersion_;
};

} // namespace lumaris
