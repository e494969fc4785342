/*
 * Applies edits to an integer value, alone or together with a linked group, and tells listeners
 * about them. `editButton` takes the steps of a gesture and begins and ends the gestures of the
 * group's followers along with this control's own, while `applyEdit` moves the value and fires the
 * events. Writes to the properties pass through `propertyChanged`, which keeps the value in range
 * and undoes foreign writes during a gesture. Listeners may delete a control during an event, so a
 * weak reference is checked before members are used again.
 */
#include "gui/widgets/values/ValueControl.h"

#include "gui/widgets/values/ModifierActions.h"

#include <algorithm>
#include <cstdlib>

namespace lumaris::gui {

ValueControl::~ValueControl() {
    // The group holds plain pointers, so none to this control may stay behind.
    unlink();
}

float ValueControl::normalize(int position) const {
    const float normalized = static_cast<float>(position - minimum) / static_cast<float>(range());
    return toNormalizedMapping ? toNormalizedMapping(normalized) : normalized;
}

int ValueControl::valueFromNormalized(float normalized) const {
    const double share = toValueMapping ? toValueMapping(normalized) : normalized;
    const double steps = range();
    // Half a step is added so that the cut to an integer rounds: with a range of 10, 0.26 becomes
    // 3.1 and gives 3, while 1.0 becomes 10.5 and is limited to 10.
    const double position = (0.5 / steps + share) * steps;
    return minimum + (position > 0 ? static_cast<int>(std::min(position, steps)) : 0);
}

bool ValueControl::isEditing(int slot) const {
    return std::ranges::count(runningSlots_, slot) != 0;
}

void ValueControl::endGesture() {
    const Weak self(this);
    while (self && isEditing())
        editButton(EditKind::end, runningSlots_.front());
}

void ValueControl::editButton(EditKind kind, int slot, int delta, EditFlags flags) {
    const Weak self(this);
    switch (kind) {
    case EditKind::begin:
        beginSlot(slot);
        if (self)
            enlistFollowers(slot);
        break;
    case EditKind::change:
        // When unlinking releases the last followers, the drag value may lie beyond the range.
        // Counting from the value instead lets the next movement act at once.
        flags.fromValue |= releaseFollowers(slot, movingMembers());
        if (self)
            enlistFollowers(slot);
        if (self)
            changeSlot(slot, delta, flags);
        break;
    case EditKind::end:
        releaseFollowers(slot, {});
        if (self)
            endSlot(slot);
        break;
    }
}

void ValueControl::beginSlot(int slot) {
    if (isEditing(slot))
        return;
    // The slot is entered before the event fires, so listeners already see the control as editing;
    // `endSlot` likewise removes it first.
    runningSlots_.push_back(slot);
    applyEdit(EditKind::begin, slot, 0, {});
}

void ValueControl::endSlot(int slot) {
    if (std::erase(runningSlots_, slot) != 0)
        applyEdit(EditKind::end, slot, 0, {});
}

void ValueControl::changeSlot(int slot, int delta, EditFlags flags) {
    const Members members = movingMembers();
    if (!flags.heldBack) {
        // Going no further than the member with the most room can follow lets a reversed drag act at once.
        EditFlags query = flags;
        query.queryOnly = true;
        // At 95 of 100, a delta of 20 has 5 steps of room here. Alone, the control takes only
        // those 5; if a linked member can move by 20, the drag value runs on to 115 and keeps the
        // distance between them.
        const int room =
            std::max(applyEdit(EditKind::change, slot, delta, query), groupEdit(members, slot, delta, query));
        delta = std::clamp(delta, -room, room);
    }
    const Weak self(this);
    // This control moves first because `deltaFor` reads its new drag value when a scale is mapped.
    applyEdit(EditKind::change, slot, delta, flags);
    if (self)
        groupEdit(members, slot, delta, flags);
}

int ValueControl::groupEdit(const Members& members, int slot, int delta, EditFlags flags) {
    const Weak self(this);
    int largest = 0;
    for (const auto& member : members)
        if (self && member)
            largest = std::max(largest, member->applyEdit(EditKind::change, slot, deltaFor(*member, delta), flags));
    return largest;
}

int ValueControl::deltaFor(const ValueControl& member, int delta) const {
    const bool inverted = group_ && group_->inverted;
    if (!toValueMapping && !member.toValueMapping)
        return inverted ? -delta : delta;
    // Mapped scales move by equal normalized distances from the start of the gesture: if this
    // control has moved by 0.25, a member that began at 0.5 aims for 0.75, or for 0.25 if
    // inverted. Measuring from the start keeps rounding errors from adding up.
    const float moved = normalize(dragValue_) - normalize(gestureStart_);
    const float target = member.normalize(member.gestureStart_) + (inverted ? -moved : moved);
    return member.valueFromNormalized(target) - member.dragValue_;
}

int ValueControl::applyEdit(EditKind kind, int /*slot*/, int delta, EditFlags flags) {
    if (kind == EditKind::begin) {
        gestureStart_ = gestureTarget_ = dragValue_ = value;
        editBeginEvent.fire();
        return 0;
    }
    if (kind == EditKind::end) {
        dragValue_ = value;
        editEndEvent.fire();
        return 0;
    }

    const int dragged = (flags.fromValue ? value.get() : dragValue_) + delta;
    const int target = std::clamp<int>(dragged, minimum, maximum);
    const int change = std::abs(target - value);
    if (flags.queryOnly)
        return change;
    dragValue_ = dragged;
    if (change != 0) {
        // The target is set before the value, since `propertyChanged` would otherwise take this
        // write for a foreign one and undo it.
        gestureTarget_ = target;
        value = target;
        valueChangedEvent.fire();
    }
    return change;
}

ValueControl::Members ValueControl::movingMembers() const {
    Members members;
    if (linkedEditing && group_)
        for (ValueControl* member : group_->members)
            if (member != this)
                members.emplace_back(member);
    return members;
}

void ValueControl::enlistFollowers(int slot) {
    const Weak self(this);
    for (const auto& member : movingMembers()) {
        // A member that already runs its own gesture in this slot is not enlisted, so this control
        // will not end it either.
        if (self && isEditing(slot) && member && !member->isEditing(slot)) {
            followers_.push_back({member, slot});
            member->beginSlot(slot);
        }
    }
}

bool ValueControl::releaseFollowers(int slot, const Members& staying) {
    const auto stays = [&](const Follower& follower) {
        return follower.slot != slot || std::ranges::count(staying, follower.control.get(), &Weak<ValueControl>::get);
    };
    const auto firstLeaving = std::stable_partition(followers_.begin(), followers_.end(), stays);
    // The leaving followers are moved to a local list first, because their end events may change
    // `followers_` or delete this control.
    const std::vector<Follower> leaving(firstLeaving, followers_.end());
    followers_.erase(firstLeaving, followers_.end());
    for (const Follower& follower : leaving)
        if (follower.control)
            follower.control->endSlot(slot);
    return !leaving.empty() && staying.empty();
}

void ValueControl::link(ValueControl& a, ValueControl& b) {
    // `join` unlinks first, which for two members of the same pair would dissolve the group they
    // are about to join.
    if (&a == &b || (a.group_ && a.group_ == b.group_))
        return;
    if (b.group_) {
        a.join(b.group_);
        return;
    }
    if (!a.group_)
        a.join(std::make_shared<Group>());
    b.join(a.group_);
}

void ValueControl::join(const std::shared_ptr<Group>& group) {
    unlink();
    group_ = group;
    group_->members.push_back(this);
}

void ValueControl::unlink() {
    if (const auto group = std::exchange(group_, nullptr)) {
        std::erase(group->members, this);
        // A group of one has nothing to move along, so its last member leaves too.
        if (group->members.size() == 1)
            group->members.front()->unlink();
    }
}

void ValueControl::setGroupInverted(bool inverted) {
    if (group_)
        group_->inverted = inverted;
}

void ValueControl::propertyChanged(const void* property) {
    const Weak self(this);
    AnimatedControl::propertyChanged(property);
    if (!self || handlingProperty_)
        return;
    handlingProperty_ = true;
    if (property == &value && isEditing() && value != gestureTarget_)
        value = gestureTarget_;
    else
        controlPropertyChanged(property);
    if (self)
        handlingProperty_ = false;
}

void ValueControl::controlPropertyChanged(const void* property) {
    // The ends stay at least 1 apart: a maximum of 5 pushes a minimum of 8 down to 4.
    if (property == &maximum)
        minimum = std::min<int>(minimum, maximum - 1);
    else if (property == &minimum)
        maximum = std::max<int>(maximum, minimum + 1);

    if (isValueOrRange(property)) {
        gestureTarget_ = std::clamp<int>(value, minimum, maximum);
        value = gestureTarget_;
        // During a gesture the drag value keeps its overrun.
        if (!isEditing())
            dragValue_ = value;
    }
}

void ValueControl::aboutToBeDeleted() {
    endGesture();
    unlink();
}

bool ValueControl::prepareDrag(Modifiers modifiers) {
    if (isDoubleClick(modifiers))
        return false;
    const ModifierActions actions = actionsOf(modifiers);
    linkedEditing = actions.linked;
    if (actions.reset)
        editTo(defaultValue);
    // The answer comes from a local, so it holds even if a listener of the reset deletes the
    // control.
    return !actions.reset;
}

void ValueControl::mouseDown(MouseButton button, Point point, Modifiers modifiers) {
    const Weak self(this);
    AnimatedControl::mouseDown(button, point, modifiers);
    if (self)
        edit(EditKind::begin);
}

void ValueControl::mouseUp(MouseButton button, Point point, Modifiers modifiers) {
    const Weak self(this);
    AnimatedControl::mouseUp(button, point, modifiers);
    if (self)
        edit(EditKind::end);
}

} // namespace lumaris::gui
