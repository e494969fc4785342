#pragma once

#include "gui/widgets/buttons/Button.h"

#include <vector>

namespace lumaris::gui {

/// On its own, a switch between the values 0 and 1. With further buttons added, the leader and first member of a group
/// of which exactly one is on: member `value - minimum`. The group is bound, shown, faded and explained through the
/// leader.
class ToggleButton : public Button {
public:
    ToggleButton(UserInterface& ui, const Style& style);

    /// The value for which a single button is on.
    LimitedProperty<int> onValue{this, {0, 1}, 1};

    /// Makes `button` the next member. Its clicks and gestures become the leader's; its ownership does not.
    void addButton(Button& button);
    /// Also ends the gesture of a member, which is the group's.
    void endGesture() override;

protected:
    void controlPropertyChanged(const void* property) override;
    void aboutToBeDeleted() override;

private:
    void singlePropertyChanged(const void* property);
    void groupPropertyChanged(const void* property);
    void selectMember(int index);
    void updateMembers();

    std::vector<Weak<Button>> others_; ///< Members 1 and up.
    std::vector<NotifyEvent::Subscription> subscriptions_;
    int lastOpacity_ = fullAlpha;
};

} // namespace lumaris::gui
