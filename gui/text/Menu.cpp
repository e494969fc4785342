/*
 * Builds lists of menu items and runs a popup menu from its opening event to the selection of the
 * chosen item. Items are menus themselves, so submenus nest by the same ownership. Each item is
 * allocated on its own, so a reference to one survives later insertions and ends only with the
 * item.
 */
#include "gui/text/Menu.h"

#include <utility>

namespace lumaris::gui {
namespace {

constexpr char separatorCaption[] = "-";

} // namespace

Menu::Menu() = default;
Menu::~Menu() = default;

MenuItem& Menu::addItem(std::unique_ptr<MenuItem> item) {
    return *items_.emplace_back(std::move(item));
}

MenuItem& Menu::addItem(std::string caption, std::function<void()> onSelected) {
    return addItem(std::make_unique<MenuItem>(std::move(caption), std::move(onSelected)));
}

MenuItem& Menu::addSeparator() {
    return addItem(separatorCaption);
}

MenuItem& Menu::insertItem(int index, std::unique_ptr<MenuItem> item) {
    // The index may run from 0 to the item count, which appends.
    return **items_.insert(items_.begin() + index, std::move(item));
}

void Menu::deleteItems() {
    items_.clear();
}

MenuItem::MenuItem(std::string text, std::function<void()> onSelected) : caption(std::move(text)) {
    if (onSelected)
        selectedEvent.add(std::move(onSelected));
}

bool MenuItem::isSeparator() const {
    return caption == separatorCaption;
}

void MenuItem::select() {
    selectedEvent.fire();
}

void PopupMenu::show(Rect anchor) {
    // A handler of the opening event may delete the menu, and then `track` must not be called.
    const Weak self(this);
    openingEvent.fire();
    if (!self)
        return;
    if (MenuItem* chosen = track(anchor))
        chosen->select();
}

} // namespace lumaris::gui
