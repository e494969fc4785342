/*
 * Empties and refills a popup whenever it opens, so that captions and check marks show the current
 * state.
 */
#include "window/menus/WindowMenu.h"

#include "window/generic/GenericPluginInterface.h"

namespace lumaris {

WindowMenu::WindowMenu(GenericPluginInterface& window) : window_(window), popup_(window.ui().createPopupMenu()) {
    popup_->openingEvent.add([this] {
        popup_->deleteItems();
        fillMenu(*popup_);
    });
}

gui::MenuItem& addSettingItem(gui::Menu& menu, std::string caption, Property<bool>& setting) {
    // The setting is captured by reference and must outlive the item.
    gui::MenuItem& item = menu.addItem(std::move(caption), [&setting] { setting = !setting; });
    item.checked = setting;
    return item;
}

} // namespace lumaris
