/*
 * Keeps `on` and the value in step, for a lone switch or for a group led by this button. In a
 * group, clicks arrive at selectMember, which edits the leader's value, and updateMembers then
 * derives the state of all members from it.
 */
#include "gui/widgets/buttons/ToggleButton.h"

namespace lumaris::gui {

ToggleButton::ToggleButton(UserInterface& ui, const Style& style) : Button(ui, style) {
    toggle = true;
    maximum = 1;
}

void ToggleButton::addButton(Button& button) {
    others_.emplace_back(&button);
    // Taken after the insertion, so the first added button is 1 and the leader keeps 0.
    const int index = static_cast<int>(others_.size());
    button.toggle = true;
    subscriptions_.push_back(button.clickEvent.subscribe([this, index] { selectMember(index); }));
    subscriptions_.push_back(button.editBeginEvent.subscribe([this] { editBeginEvent.fire(); }));
    subscriptions_.push_back(button.editEndEvent.subscribe([this] { editEndEvent.fire(); }));
    maximum = index;
    updateMembers();
}

void ToggleButton::controlPropertyChanged(const void* property) {
    Button::controlPropertyChanged(property);
    if (others_.empty())
        singlePropertyChanged(property);
    else
        groupPropertyChanged(property);
}

void ToggleButton::singlePropertyChanged(const void* property) {
    // With `onValue` 0, switching on edits to 0 and switching off to 1.
    if (property == &on)
        editTo(on ? onValue.get() : 1 - onValue);
    else if (isValueOrRange(property) || property == &onValue)
        on = value.get() == onValue.get();
}

void ToggleButton::groupPropertyChanged(const void* property) {
    // updateMembers also sets `on`, but in agreement with the value; only a disagreement is a
    // click.
    const bool clicked = property == &on && on != (value.get() == minimum.get());
    if (clicked)
        selectMember(0);
    else if (isValueOrRange(property) || property == &visible || property == &opacity || property == &hint)
        updateMembers();
}

void ToggleButton::endGesture() {
    const Weak self(this);
    // Ending a gesture runs handlers that may change the group or delete the leader, hence the
    // copy and the weak pointer.
    for (const Weak<Button>& member : std::vector(others_))
        if (self && member)
            member->endGesture();
    if (self)
        Button::endGesture();
}

void ToggleButton::aboutToBeDeleted() {
    // A member's gesture ends through the leader's events, so it cannot wait for the member's own deletion.
    endGesture();
    Button::aboutToBeDeleted();
}

void ToggleButton::selectMember(int index) {
    const Weak self(this);
    editTo(minimum + index);
    // Clicking the selected member leaves the value alone but may turn that member off, so its
    // state is restored here.
    if (self)
        updateMembers();
}

void ToggleButton::updateMembers() {
    const int selected = value - minimum;
    on = selected == 0;
    int index = 0;
    for (const auto& member : others_) {
        // Deleted members are counted too, so that later ones keep their values.
        ++index;
        if (!member)
            continue;
        member->on = index == selected;
        member->visible = visible.get();
        member->hint = hint.get();
        // A member with an opacity of its own keeps it: going from 200 to 100 changes a member at
        // 200, not one at 50.
        if (member->opacity == lastOpacity_)
            member->opacity = opacity.get();
    }
    lastOpacity_ = opacity;
}

} // namespace lumaris::gui
