#pragma once

#include "gui/text/Menu.h"

#include <windows.h>

namespace lumaris::gui {

/// Shows a menu tree as a native popup menu of the editor window.
class WindowsPopupMenu final : public PopupMenu {
public:
    explicit WindowsPopupMenu(HWND owner) : owner_(owner) {}

private:
    MenuItem* track(Rect anchor) override;

    HWND owner_;
};

} // namespace lumaris::gui
