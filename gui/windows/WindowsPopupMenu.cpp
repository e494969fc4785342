#include "gui/windows/WindowsPopupMenu.h"

#include "base/Text.h"
#include "base/windows/Win32.h"

namespace lumaris::gui {
namespace {

/// The native copy of a menu tree for one showing. It outlives the tree if that is deleted while the menu is open.
class NativeMenu {
public:
    explicit NativeMenu(const Menu& menu) : handle_(build(menu)) {}

    MenuItem* track(HWND owner, POINT screenPoint) const {
        const auto id = static_cast<std::size_t>(TrackPopupMenuEx(handle_.get(), TPM_RETURNCMD | TPM_NONOTIFY,
                                                                  screenPoint.x, screenPoint.y, owner, nullptr));
        return id >= 1 && id <= shownItems_.size() ? shownItems_[id - 1].get() : nullptr;
    }

private:
    HMENU build(const Menu& menu) {
        const HMENU native = CreatePopupMenu();
        for (int i = 0; i < menu.getItemCount(); ++i)
            if (MenuItem& item = menu.getItem(i); item.visible)
                append(native, item);
        return native;
    }

    void append(HMENU native, MenuItem& item) {
        // A single ampersand would underline the next letter instead of showing.
        std::wstring caption = toWide(replaceAll(item.caption, "&", "&&"));
        shownItems_.emplace_back(&item);

        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE;
        info.fType = item.isSeparator() ? MFT_SEPARATOR : MFT_STRING;
        info.fState = (item.checked ? MFS_CHECKED : MFS_UNCHECKED) | (item.enabled ? MFS_ENABLED : MFS_DISABLED);
        info.wID = static_cast<UINT>(shownItems_.size());
        info.hSubMenu = item.getItemCount() > 0 ? build(item) : nullptr;
        info.dwTypeData = caption.data();
        InsertMenuItemW(native, static_cast<UINT>(GetMenuItemCount(native)), TRUE, &info);
    }

    std::vector<Weak<MenuItem>> shownItems_; ///< An item's command id is its index plus one.
    UniqueHandle<HMENU, DestroyMenu> handle_;
};

} // namespace

MenuItem* WindowsPopupMenu::track(Rect anchor) {
    UpdateWindow(owner_);
    POINT corner{anchor.left, anchor.bottom};
    ClientToScreen(owner_, &corner);
    return NativeMenu(*this).track(owner_, corner);
}

} // namespace lumaris::gui
