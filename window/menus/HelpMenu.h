#pragma once

#include "window/menus/WindowMenu.h"

namespace lumaris {

/// The menu of the help file, the settings for hints, the maker's pages and the About dialog.
class HelpMenu final : public WindowMenu {
public:
    using WindowMenu::WindowMenu;

private:
    void fillMenu(gui::Menu& menu) override;
    void openHelpFile();
};

} // namespace lumaris
