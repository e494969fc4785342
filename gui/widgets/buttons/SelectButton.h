#pragma once

#include "gui/widgets/buttons/Button.h"

#include <string>
#include <vector>

namespace lumaris::gui {

/// Picks one entry of a list from a menu and shows its name. The first entry stands for the value `minimum`.
class SelectButton : public Button {
public:
    SelectButton(UserInterface& ui, const Style& style);

    /// Appends an entry, for the value `minimum` plus the number of items in the menu so far. The menu shows
    /// `menuCaption`, or the name when that is empty.
    MenuItem& addItem(std::string name, std::string menuCaption = {});
    PopupMenu& menu() const { return *menu_; }

    /// Has another button show the chosen name in place of this one, for as long as it lives; null for none.
    void setDisplayButton(Button* button);

protected:
    void controlPropertyChanged(const void* property) override;

private:
    struct Entry {
        std::string name;
        int index;
        Weak<MenuItem> item;
    };

    void componentDeleted(Component& component) override;
    void updateCaption();

    std::unique_ptr<PopupMenu> menu_;
    std::vector<Entry> entries_;
    Weak<Button> displayButton_;
};

} // namespace lumaris::gui
