/*
 * Lists preset folders as nested menus and takes loading and saving through to the user. Derived
 * classes supply read and write; loadPreset and savePresetAs wrap them with the undo state, the
 * rescan and the error messages. The window can close while a dialog or message is up, so code
 * after one must check for that or touch no member.
 */
#include "window/menus/PresetFileMenu.h"

#include "framework/presets/PresetManager.h"
#include "gui/FileDialogs.h"
#include "window/generic/GenericPluginInterface.h"

namespace lumaris {
namespace {

constexpr char cannotOpenText[] =
    "The preset file could not be opened. It could be corrupt, from another Korvane plug-in, or it was written by an "
    "incompatible version of this plug-in.";

constexpr char cannotSaveText[] =
    "The preset could not be saved.\n\n"
    "Please make sure that the folder exists, that the disk is not full and that the file is not read-only.";

} // namespace

bool PresetFileMenu::loadPreset(const Preset& preset) {
    if (!read(preset)) {
        // Nothing but the return follows, because the window can be gone once the message closes.
        window().ui().showMessage(cannotOpenText, gui::MessageButtons::ok);
        return false;
    }
    window().hostEdits().forgetEdits();
    window().commitEdit();
    return true;
}

void PresetFileMenu::buildPresetSubmenu(gui::Menu& menu, const PresetFolder& folder, const Listing& listing) {
    if (folder.isEmpty())
        menu.addItem("(No Presets)").enabled = false;
    for (const PresetFolder& subfolder : folder.subfolders)
        addSubmenu(menu, subfolder, listing);
    for (const Preset& preset : folder.presets) {
        const std::string& caption = listing.showNumbers ? preset.label : preset.name;
        // The item keeps its own copy of the preset, so the folder tree may be replaced before it
        // is chosen.
        menu.addItem(caption, [this, preset] { loadPreset(preset); }).checked = preset.path == listing.currentPath;
    }
}

void PresetFileMenu::addSubmenu(gui::Menu& menu, const PresetFolder& folder, const Listing& listing) {
    gui::MenuItem& submenu = menu.addItem(folder.name);
    submenu.checked = listing.currentPath.starts_with(folder.path);
    buildPresetSubmenu(submenu, folder, listing);
}

void PresetFileMenu::addSaveAsItem(gui::Menu& menu) {
    menu.addItem("Save As...", [this] { savePresetAs(); });
}

void PresetFileMenu::savePresetAs() {
    // For the extension ".abc" the pattern is "*.abc" and the default extension "abc". The
    // extension must begin with a dot and must not be empty, or substr(1) throws.
    const std::string pattern = "*" + manager_.getExtension();
    const std::unique_ptr<gui::OpenSaveDialog> dialog = window().ui().createSaveDialog();
    dialog->initialFolder = manager_.rootPath();
    dialog->filter = std::string(fileType_) + " (" + pattern + ")|" + pattern + "|All Files (*.*)|*.*";
    dialog->defaultExtension = manager_.getExtension().substr(1);

    const gui::Weak stillOpen(&window());
    const bool confirmed = dialog->show();
    if (!stillOpen)
        return;

    // Cancelling counts as saved, so it brings no error message, yet the rescan still runs.
    const bool saved = !confirmed || write(Preset(dialog->path));
    // The dialog lets the user move and delete files, too.
    manager_.rescan();
    reportUnlessSaved(saved);
}

void PresetFileMenu::reportUnlessSaved(bool saved) {
    if (!saved)
        window().ui().showMessage(cannotSaveText, gui::MessageButtons::ok);
}

} // namespace lumaris
