#pragma once

#include "base/platform/IntervalTimer.h"

#include <vector>

namespace lumaris {

namespace gui {
class UserInterface;
}

class GenericPlugin;
class InterfaceListener;

/// The way by which a window's edits reach the host and the undo history. Whatever the controls do, the host sees begin
/// and end edits alternate for each parameter. Without a host nothing is sent. GUI thread only.
class HostEdits {
public:
    HostEdits(GenericPlugin& core, gui::UserInterface& ui, InterfaceListener* host)
        : core_(core), ui_(ui), host_(host) {}

    void beginEdit(int index);
    void performEdit(int index, float value);
    void endEdit(int index);
    void endAllEdits();

    /// Whether anything was performed since the last undo state.
    bool isEdited() const { return edited_; }
    /// Takes an undo state that holds the values just sent, even if the host has not handed them to the core yet.
    void pushUndoState();
    /// The core's notice for a parameter, or -1 for all. Controls ignore the core during their gestures, so a notice
    /// that falls into one is queued again when it ends.
    void parameterChanged(int index);
    /// The sound is about to be replaced, so what was sent belongs in no later undo state.
    void forgetEdits();

private:
    struct Gesture {
        int index;
        bool missedNotice = false;
    };

    struct SentValue {
        int index;
        float value;
        IntervalTimer age;
    };

    void noteArrivals();
    bool isUnderWay(const SentValue& sent) const;

    GenericPlugin& core_;
    gui::UserInterface& ui_;
    InterfaceListener* host_;
    std::vector<Gesture> openGestures_;
    std::vector<SentValue> underWay_;
    bool edited_ = false;
};

} // namespace lumaris
