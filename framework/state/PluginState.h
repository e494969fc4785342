#pragma once

#include "framework/state/CurrentPreset.h"

#include <vector>

namespace lumaris {

/// A snapshot of everything that the user can change in the core.
struct PluginState {
    std::string description;
    PresetRecord preset;
    /// The side of the A/B comparison that was selected: 0 for A, 1 for B.
    int compareSlot = 0;
    /// In the order of the parameter indices.
    std::vector<float> values;
};

} // namespace lumaris
