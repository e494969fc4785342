#pragma once

#include "framework/state/PluginState.h"

#include <array>

namespace lumaris {

class GenericPlugin;

/// The two sounds of the A/B comparison. The selected one lives in the parameters, and is captured when it is left.
/// Editor's thread only.
class CompareStates {
public:
    explicit CompareStates(GenericPlugin& plugin) : plugin_(plugin) {}

    /// Fills both sides with the present sound. Only the first call counts.
    void initialize();

    /// 0 for A, 1 for B.
    int currentSlot() const { return currentSlot_; }
    /// Makes the other side current and restores its sound.
    void switchToOther();
    /// Makes a side current, for a caller that goes on to restore a sound of its own.
    void select(int slot);

    void copyToOther();
    /// Whether anything was edited since the last copy.
    bool isChanged() const { return changed_; }
    void markChanged() { changed_ = true; }

private:
    int otherSlot() const { return 1 - currentSlot_; }

    GenericPlugin& plugin_;
    std::array<PluginState, 2> states_;
    int currentSlot_ = 0;
    bool changed_ = false;
    bool initialized_ = false;
};

} // namespace lumaris
