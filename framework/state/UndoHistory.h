#pragma once

#include "framework/state/PluginState.h"

#include <array>
#include <span>
#include <string_view>

namespace lumaris {

class GenericPlugin;

/// A ring of the most recent states, one for each finished edit. Editor's thread only.
class UndoHistory {
public:
    struct PendingValue {
        int index;
        float value;
    };

    static constexpr int size = 100;

    explicit UndoHistory(GenericPlugin& plugin) : plugin_(plugin) {}

    /// Records the state that the first edit is undone to. Does nothing once there is a history.
    void pushInitialState();
    /// Records the present state, dropping whatever could have been redone. `pending` takes the place of the values
    /// that the editor has sent to the host but that the host has not handed back yet.
    void push(std::span<const PendingValue> pending = {}, std::string_view description = {});

    /// At most size - 1, since one state is the present one.
    int undoCount() const { return undoCount_; }
    int redoCount() const { return redoCount_; }
    bool canUndo() const { return undoCount_ > 0; }
    bool canRedo() const { return redoCount_ > 0; }

    /// These also restore the A/B selection, and do nothing at the end of the history.
    void undo();
    void redo();

private:
    void capture(std::string_view description);
    void step(int delta);

    GenericPlugin& plugin_;
    std::array<PluginState, size> states_;
    int index_ = 0;
    int undoCount_ = 0;
    int redoCount_ = 0;
};

} // namespace lumaris
