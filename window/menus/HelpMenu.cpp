/*
 * Fills a menu with help entries, two settings that can be switched and commands carried out by
 * the window. The items run after fillMenu has returned, so they capture this and ask for the
 * window when chosen.
 */
#include "window/menus/HelpMenu.h"

#include "framework/core/GenericPlugin.h"
#include "framework/setup/PluginGlobals.h"
#include "window/generic/GenericPluginInterface.h"

namespace lumaris {

void HelpMenu::fillMenu(gui::Menu& menu) {
    PluginSettings& settings = window().core().settings();

    menu.addItem("Help Topics", [this] { openHelpFile(); });
    addSettingItem(menu, "Show Interactive Help Hints", settings.showInteractiveHelp).selectedEvent.add([this] {
        window().ui().hintsEnabled = true;
    });
    addSettingItem(menu, "Show Component Displays", settings.showComponentDisplays);
    menu.addSeparator();
    menu.addItem("Korvane Web Site", [this] { window().openInShell(VersionInfo::getWebAddress() + "/"); });
    menu.addItem("Korvane Support", [this] { window().openInShell(VersionInfo::getWebAddress() + "/support/"); });
    menu.addSeparator();
    menu.addItem("About", [this] { window().showAbout(); });
}

void HelpMenu::openHelpFile() {
    // The path is fetched when the item is chosen; with an empty one nothing opens and no message
    // appears.
    if (const std::string path = window().core().globals().helpFilePath(); !path.empty())
        window().openInShell(path);
}

} // namespace lumaris
