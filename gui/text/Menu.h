#pragma once

#include "base/NotifyEvent.h"
#include "gui/Weak.h"
#include "gui/drawing/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumaris::gui {

class MenuItem;

/// A list of menu items, which it owns. GUI thread only.
class Menu : public Watched {
public:
    Menu();
    virtual ~Menu();

    int getItemCount() const { return static_cast<int>(items_.size()); }
    MenuItem& getItem(int index) const { return *items_[static_cast<std::size_t>(index)]; }

    /// Each of these appends an item and returns it.
    MenuItem& addItem(std::unique_ptr<MenuItem> item);
    MenuItem& addItem(std::string caption, std::function<void()> onSelected = {});
    MenuItem& addSeparator();
    MenuItem& insertItem(int index, std::unique_ptr<MenuItem> item);

    void deleteItems();

private:
    std::vector<std::unique_ptr<MenuItem>> items_;
};

/// An entry of a menu. One that holds items of its own opens them as a submenu.
class MenuItem : public Menu {
public:
    explicit MenuItem(std::string text = {}, std::function<void()> onSelected = {});

    std::string caption; ///< Exactly "-" makes the item a separator.
    bool checked = false;
    bool enabled = true; ///< Otherwise it is greyed and cannot be chosen.
    bool visible = true;
    int value = 0; ///< Free for the menu's owner.

    NotifyEvent selectedEvent;

    bool isSeparator() const;

    /// The user chose this item: fires `selectedEvent`.
    virtual void select();
};

/// A menu that can be shown, any number of times. Made by `UserInterface::createPopupMenu`.
class PopupMenu : public Menu {
public:
    /// Fired just before each showing, for the owner to refresh or rebuild the items.
    NotifyEvent openingEvent;

    /// Shows the menu below `anchor`, given in root coordinates, waits for the user and selects the chosen item.
    /// Timers and host calls go on meanwhile, so anything, even this menu, may be gone when it returns.
    void show(Rect anchor);

protected:
    /// Runs the platform's menu and returns the chosen item, unless there is none or it has died meanwhile.
    virtual MenuItem* track(Rect anchor) = 0;
};

} // namespace lumaris::gui
