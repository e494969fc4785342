#pragma once

#include "base/Property.h"
#include "gui/text/Menu.h"

#include <memory>

namespace lumaris {

class GenericPluginInterface;

/// A popup menu of a plug-in window that is filled afresh each time it opens. GUI thread only.
class WindowMenu {
public:
    explicit WindowMenu(GenericPluginInterface& window);
    WindowMenu(const WindowMenu&) = delete;
    WindowMenu& operator=(const WindowMenu&) = delete;
    virtual ~WindowMenu() = default;

    gui::PopupMenu& popup() const { return *popup_; }

protected:
    GenericPluginInterface& window() const { return window_; }

    /// Adds the items to the empty menu.
    virtual void fillMenu(gui::Menu& menu) = 0;

private:
    GenericPluginInterface& window_;
    std::unique_ptr<gui::PopupMenu> popup_;
};

/// Adds an item that shows a setting and flips it.
gui::MenuItem& addSettingItem(gui::Menu& menu, std::string caption, Property<bool>& setting);

} // namespace lumaris
