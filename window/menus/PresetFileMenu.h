#pragma once

#include "window/menus/WindowMenu.h"

#include <string>
#include <string_view>

namespace lumaris {

class PresetManager;
struct Preset;
struct PresetFolder;

/// What the menus of whole and of component presets share: listing the files of a `PresetManager`, and loading and
/// saving them with a word to the user when that fails.
class PresetFileMenu : public WindowMenu {
public:
    /// Takes an undo state, or shows a message and answers false; the window may be gone by then.
    bool loadPreset(const Preset& preset);

protected:
    /// `fileType` is what the save dialog calls the files.
    PresetFileMenu(GenericPluginInterface& window, PresetManager& manager, std::string_view fileType)
        : WindowMenu(window), manager_(manager), fileType_(fileType) {}

    struct Listing {
        bool showNumbers = false;
        std::string currentPath;
    };

    PresetManager& manager() const { return manager_; }

    void buildPresetSubmenu(gui::Menu& menu, const PresetFolder& folder, const Listing& listing);
    void addSubmenu(gui::Menu& menu, const PresetFolder& folder, const Listing& listing);
    void addSaveAsItem(gui::Menu& menu);

    void savePresetAs();
    void reportUnlessSaved(bool saved);

    /// If one of these fails, nothing has changed.
    virtual bool read(const Preset& preset) = 0;
    virtual bool write(const Preset& preset) = 0;

private:
    PresetManager& manager_;
    std::string_view fileType_;
};

} // namespace lumaris
