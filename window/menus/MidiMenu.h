#pragma once

#include "window/menus/WindowMenu.h"

#include <functional>

namespace lumaris {

/// The menu that switches MIDI on and off and looks after the controller map.
class MidiMenu final : public WindowMenu {
public:
    using WindowMenu::WindowMenu;

private:
    void fillMenu(gui::Menu& menu) override;

    void addReceiveItem(gui::Menu& menu);
    void fillClearMenu(gui::MenuItem& submenu);
    void addClearItem(gui::Menu& menu, int parameter, const std::string& name);
    /// An item whose action changes the controller map.
    void addMapItem(gui::Menu& menu, std::string caption, std::function<void()> change);
};

} // namespace lumaris
