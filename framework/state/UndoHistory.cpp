/*
 * Keeps plugin states in a ring, where index_ is the present one and the two counts say how far it
 * may move either way.
 */
#include "framework/state/UndoHistory.h"

#include "framework/core/GenericPlugin.h"

#include <algorithm>

namespace lumaris {

void UndoHistory::pushInitialState() {
    if (!canUndo() && !canRedo())
        capture("Initial state");
}

void UndoHistory::push(std::span<const PendingValue> pending, std::string_view description) {
    index_ = (index_ + 1) % size;
    capture(description);
    for (const auto [index, value] : pending)
        states_[index_].values[index] = value;
    // Once the ring is full, a push overwrites the oldest state and the count stays at 99.
    undoCount_ = std::min(undoCount_ + 1, size - 1);
    redoCount_ = 0;
}

void UndoHistory::undo() {
    if (canUndo())
        step(-1);
}

void UndoHistory::redo() {
    if (canRedo())
        step(+1);
}

void UndoHistory::capture(std::string_view description) {
    states_[index_] = plugin_.captureState();
    states_[index_].description = description;
}

void UndoHistory::step(int delta) {
    // Adding size keeps the sum from going negative: from 0, a step of -1 gives 99.
    index_ = (index_ + delta + size) % size;
    undoCount_ += delta;
    redoCount_ -= delta;

    const PluginState& state = states_[index_];
    // Must precede restoreState, because select may capture the live parameters for the side being
    // left.
    plugin_.compareStates().select(state.compareSlot);
    plugin_.restoreState(state);
    plugin_.compareStates().markChanged();
}

} // namespace lumaris
