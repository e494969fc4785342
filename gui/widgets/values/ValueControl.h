#pragma once

#include "gui/animation/AnimatedControl.h"

#include <functional>
#include <memory>
#include <vector>

namespace lumaris::gui {

/// The steps of a gesture: one begin, any number of changes, one end.
enum class EditKind { begin, change, end };

/// Variations of an `EditKind::change`.
struct EditFlags {
    bool fromValue = false; ///< The delta counts from the value, not from the drag value.
    bool queryOnly = false; ///< Only works out how far the value would move.
    bool heldBack = false;  ///< The pointer's movement does not count for this slot, so no room is measured for it.
};

/// A control that edits an integer in a range.
///
/// The user edits in gestures, from press to release, which listeners see as one `editBeginEvent`, a
/// `valueChangedEvent` for each change and one `editEndEvent`, even if the control is deleted halfway. A wheel step is
/// a change on its own. Setting `value` fires nothing, and during a gesture it is undone at once.
///
/// Controls can be linked into a group, which moves as one while `linkedEditing` is on.
class ValueControl : public AnimatedControl {
public:
    /// Bends the scale 0..1.
    using Mapping = std::function<float(float)>;

    static constexpr int defaultMaximum = 4096;

    using AnimatedControl::AnimatedControl;
    ~ValueControl() override;

    int defaultValue = 0;
    Property<int> maximum{this, defaultMaximum}; ///< Pushes `minimum` along, so that the range is never empty.
    Property<int> minimum{this, 0};              ///< Pushes `maximum` along.
    Property<int> value{this, 0};
    int parameterIndex = -1; ///< The plug-in parameter it is bound to. The toolkit itself does not use it.
    Mapping toValueMapping;
    Mapping toNormalizedMapping;

    NotifyEvent valueChangedEvent;
    NotifyEvent editBeginEvent;
    NotifyEvent editEndEvent;

    int range() const { return maximum - minimum; }
    float getNormalizedValue() const { return normalize(value); }
    void setNormalizedValue(float normalized) { value = valueFromNormalized(normalized); }
    /// The nearest value in the range.
    int valueFromNormalized(float normalized) const;

    /// One step of a gesture. A begin during a gesture and an end outside one are ignored.
    virtual void edit(EditKind kind, int delta = 0) { editButton(kind, 0, delta); }
    /// Changes the value as an edit by the user would.
    void editTo(int target) { edit(EditKind::change, target - dragValue_); }
    bool isEditing() const { return !runningSlots_.empty(); }
    /// Ends whatever gesture is running without waiting for the release; the rest of the drag edits nothing.
    virtual void endGesture();

    /// `a` joins the group of `b`; if `b` has none, `b` joins that of `a`.
    static void link(ValueControl& a, ValueControl& b);
    using Component::link;
    void unlink();
    /// Whether the other members of this control's group, if it has one, move opposite to the one being edited.
    void setGroupInverted(bool inverted);

protected:
    /// One step of a gesture on this control and, while `linkedEditing`, on its group. A control that edits several
    /// values runs a gesture for each in a slot of its own; all others use slot 0.
    void editButton(EditKind kind, int slot, int delta = 0, EditFlags flags = {});
    /// One step of a gesture on this control alone. Returns how far the value moves.
    virtual int applyEdit(EditKind kind, int slot, int delta, EditFlags flags);
    bool isEditing(int slot) const;

    /// As `propertyChanged`, but never re-entered: what it changes itself is not reported to it.
    virtual void controlPropertyChanged(const void* property);
    bool isRange(const void* property) const { return property == &minimum || property == &maximum; }
    bool isValueOrRange(const void* property) const { return property == &value || isRange(property); }
    /// Whether a press with these modifiers is the second of a double click, which edits nothing.
    bool isDoubleClick(Modifiers modifiers) const {
        return doubleClickEnabled && modifiers.has(Modifiers::doubleClick);
    }
    /// Acts on the keys of a press, and answers whether a drag may follow: not after a reset or a double click.
    bool prepareDrag(Modifiers modifiers);

    void propertyChanged(const void* property) override;
    void aboutToBeDeleted() override;
    void mouseDown(MouseButton button, Point point, Modifiers modifiers) override;
    void mouseUp(MouseButton button, Point point, Modifiers modifiers) override;

    bool linkedEditing = false;

private:
    struct Group {
        std::vector<ValueControl*> members;
        bool inverted = false;
    };

    /// A member of the group whose gesture this control began, and therefore has to end.
    struct Follower {
        Weak<ValueControl> control;
        int slot;
    };

    using Members = std::vector<Weak<ValueControl>>;

    void beginSlot(int slot);
    void endSlot(int slot);
    void changeSlot(int slot, int delta, EditFlags flags);
    int groupEdit(const Members& members, int slot, int delta, EditFlags flags);
    int deltaFor(const ValueControl& member, int delta) const;

    Members movingMembers() const;
    void enlistFollowers(int slot);
    bool releaseFollowers(int slot, const Members& staying);
    void join(const std::shared_ptr<Group>& group);

    float normalize(int position) const;

    std::shared_ptr<Group> group_;
    std::vector<Follower> followers_;
    std::vector<int> runningSlots_;
    int gestureStart_ = 0;
    int gestureTarget_ = 0;
    int dragValue_ = 0; ///< Runs past the ends of the range while another member of the group still has room.
    bool handlingProperty_ = false;
};

} // namespace lumaris::gui
