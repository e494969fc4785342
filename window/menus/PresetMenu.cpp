/*
 * Lists the presets of the whole plug-in, steps to the neighbours of the current one, saves over
 * it and looks after the preset folder. Reading and writing go to the plug-in core, while the
 * error messages and the undo state come from PresetFileMenu. Commands that wait for a dialog hold
 * a weak reference to the window, since it may close meanwhile.
 */
#include "window/menus/PresetMenu.h"

#include "framework/core/GenericPlugin.h"
#include "framework/setup/PluginGlobals.h"
#include "gui/FileDialogs.h"
#include "window/generic/GenericPluginInterface.h"

namespace lumaris {
namespace {

constexpr char confirmRestoreText[] =
    "Are you sure you want to restore the factory presets?\n\n"
    "If you have overwritten any factory presets or the default preset, your changes will be undone.";

constexpr char cannotRestoreText[] =
    "Error: Unable to restore all factory presets.\n\n"
    "Please make sure that your current preset folder path is valid and that your preset folder is not read-only.";

std::optional<Preset> neighbourOfCurrent(const GenericPlugin& core, PresetManager::Direction direction) {
    return core.getPresetManager().getNeighbour(core.currentPreset().path(), direction);
}

} // namespace

PresetMenu::PresetMenu(GenericPluginInterface& window)
    : PresetFileMenu(window, window.core().getPresetManager(), "Korvane Presets") {}

void PresetMenu::loadPrevious() {
    if (const auto preset = neighbourOfCurrent(window().core(), PresetManager::Direction::previous))
        loadPreset(*preset);
}

void PresetMenu::loadNext() {
    if (const auto preset = neighbourOfCurrent(window().core(), PresetManager::Direction::next))
        loadPreset(*preset);
}

void PresetMenu::fillMenu(gui::Menu& menu) {
    const GenericPlugin& core = window().core();
    // Holding the pointer keeps this tree alive while its folders are walked, even if a rescan
    // puts another in its place.
    const std::shared_ptr<const PresetTree> tree = manager().tree();
    const Listing listing{core.settings().viewProgramNumbers, core.currentPreset().path()};

    buildPresetSubmenu(menu, tree->root, listing);
    menu.addSeparator();
    for (const PresetFolder& folder : tree->extraFolders)
        addSubmenu(menu, folder, listing);
    // Without this test a menu with no extra folders would get two separators in a row.
    if (!tree->extraFolders.empty())
        menu.addSeparator();

    if (core.settings().savePresetItemEnabled)
        menu.addItem("Save", [this] { savePreset(); });
    addSaveAsItem(menu);
    menu.addSeparator();
    fillOptions(menu.addItem("Options"));
}

void PresetMenu::fillOptions(gui::Menu& options) {
    addSettingItem(options, "View Bank/Program Numbers", window().core().settings().viewProgramNumbers);
    options.addSeparator();
    options.addItem("Save As Default", [this] { reportUnlessSaved(window().core().saveAsDefault()); });
    options.addSeparator();
    options.addItem("Change Preset Folder...", [this] { changePresetFolder(); });
    options.addItem("Restore Factory Presets", [this] { restoreFactoryPresets(); });
}

bool PresetMenu::read(const Preset& preset) {
    // This is the core's loadPreset. The inherited one calls read itself and would recurse without
    // end.
    return window().core().loadPreset(preset);
}

bool PresetMenu::write(const Preset& preset) {
    return window().core().savePreset(preset);
}

void PresetMenu::savePreset() {
    const PresetRecord current = window().core().currentPreset().record();
    // A current preset without a name is not saved. One with a name but no path has no file to
    // overwrite, so the user is asked for one; otherwise its file is written again.
    if (current.name.empty())
        return;
    if (current.path.empty())
        savePresetAs();
    else
        reportUnlessSaved(write(Preset(current.path)));
}

void PresetMenu::changePresetFolder() {
    const std::unique_ptr<gui::SelectFolderDialog> dialog = window().ui().createSelectFolderDialog();
    dialog->title = "Select a folder to store your presets";
    dialog->path = manager().rootPath();

    const gui::Weak stillOpen(&window());
    if (dialog->show() && stillOpen) {
        manager().rescan(dialog->path);
        window().core().globals().saveSettings();
    }
}

void PresetMenu::restoreFactoryPresets() {
    // Taken before the message opens, because afterwards the window may no longer exist to be
    // pointed to.
    const gui::Weak stillOpen(&window());
    const bool cancelled = window().ui().showMessage(confirmRestoreText, gui::MessageButtons::okCancel);
    if (cancelled || !stillOpen)
        return;
    if (!window().core().globals().installFactoryContent(/*overwrite=*/true))
        window().ui().showMessage(cannotRestoreText, gui::MessageButtons::ok);
}

} // namespace lumaris
