#pragma once

namespace lumaris {

/// A run of consecutive modulation sources or targets.
struct IndexRange {
    int first = -1;
    int count = 0;

    constexpr int end() const { return first + count; }
    constexpr bool isEmpty() const { return count <= 0; }
    constexpr bool contains(int index) const { return index >= first && index < end(); }
    friend constexpr bool operator==(IndexRange, IndexRange) = default;
};

} // namespace lumaris
