#pragma once

#include "window/menus/PresetFileMenu.h"

namespace lumaris {

/// The menu of the presets of the whole plug-in, and the commands that step through them.
class PresetMenu final : public PresetFileMenu {
public:
    explicit PresetMenu(GenericPluginInterface& window);

    /// These do nothing unless the current preset is one of those listed.
    void loadPrevious();
    void loadNext();

private:
    void fillMenu(gui::Menu& menu) override;
    bool read(const Preset& preset) override;
    bool write(const Preset& preset) override;

    void fillOptions(gui::Menu& options);
    void savePreset();
    void changePresetFolder();
    void restoreFactoryPresets();
};

} // namespace lumaris
