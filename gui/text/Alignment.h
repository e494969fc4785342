#pragma once

namespace lumaris::gui {

enum class Alignment { left, centre, right };

enum class VerticalAlignment { top, centre, bottom };

/// Where an item starts in a space that is `spare` pixels longer than the item.
template <typename AnyAlignment>
constexpr int alignedOffset(AnyAlignment alignment, int spare) {
    if (alignment == AnyAlignment::centre)
        return spare / 2;
    return alignment == AnyAlignment{} ? 0 : spare;
}

} // namespace lumaris::gui
