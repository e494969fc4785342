#pragma once

#include "gui/drawing/Colour.h"

namespace lumaris {

/// How the slot filter affects a slot, or a source through its slots.
enum class FilterState { unfiltered, matching, excluded };

/// What the filter excludes is dimmed, not hidden.
constexpr int opacityFor(FilterState state) {
    constexpr int dimmed = 128;
    return state == FilterState::excluded ? dimmed : gui::fullAlpha;
}

} // namespace lumaris
