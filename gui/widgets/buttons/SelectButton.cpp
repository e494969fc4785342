/*
 * Ties a popup menu to the button's value. Picking an item edits the value, and a change of value
 * or range comes back through updateCaption as a check mark and a name. Both directions use the
 * same offset from `minimum`.
 */
#include "gui/widgets/buttons/SelectButton.h"

#include "gui/UserInterface.h"

namespace lumaris::gui {

SelectButton::SelectButton(UserInterface& ui, const Style& style) : Button(ui, style), menu_(ui.createPopupMenu()) {
    popupMenu = menu_.get();
}

MenuItem& SelectButton::addItem(std::string name, std::string menuCaption) {
    const int index = menu_->getItemCount();
    // `minimum` is read when the item is picked, so item 2 gives `minimum` + 2 even after the
    // range has moved.
    MenuItem& item =
        menu_->addItem(menuCaption.empty() ? name : std::move(menuCaption), [this, index] { editTo(minimum + index); });
    entries_.push_back({std::move(name), index, &item});
    updateCaption();
    return item;
}

void SelectButton::setDisplayButton(Button* button) {
    displayButton_ = button;
    if (button) {
        link(*button);
        // updateCaption writes to only one of the two buttons, so the name shown here so far has
        // to be cleared.
        caption().text = "";
    }
    updateCaption();
}

void SelectButton::controlPropertyChanged(const void* property) {
    Button::controlPropertyChanged(property);
    if (isValueOrRange(property))
        updateCaption();
}

void SelectButton::componentDeleted(Component& component) {
    Button::componentDeleted(component);
    if (&component == displayButton_.get())
        setDisplayButton(nullptr);
}

void SelectButton::updateCaption() {
    // Stays empty, and blanks the caption, when no entry matches the value.
    std::string name;
    for (const Entry& entry : entries_) {
        const bool chosen = entry.index == value - minimum;
        if (entry.item)
            entry.item->checked = chosen;
        if (chosen)
            name = entry.name;
    }
    (displayButton_ ? displayButton_->caption() : caption()).text = name;
}

} // namespace lumaris::gui
