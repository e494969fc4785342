#pragma once

#include <algorithm>
#include <vector>

namespace lumaris {

class BinaryDataReader;

/// One setting of a filter style over a square grid: columns run with the frequency, rows with the peak.
class FilterSettingTable {
public:
    /// All zeros.
    explicit FilterSettingTable(int size);

    int size() const noexcept { return size_; }
    float& at(int row, int column) noexcept { return values_[indexOf(row, column)]; }

    /// Reads the size and then the values, row by row. A size that no table can have leaves the table as it is.
    bool read(BinaryDataReader& reader);

    /// Interpolates between the four nearest values. Positions beyond the grid, and NaN, are moved onto it.
    float lookup(float column, float row) const noexcept {
        const auto last = static_cast<float>(size_ - 1);
        const float x = std::min(std::max(0.0f, column), last);
        const float y = std::min(std::max(0.0f, row), last);
        const int left = static_cast<int>(x);
        const int top = static_cast<int>(y);
        const auto alongRow = [&](int r) {
            const float* const pair = &values_[indexOf(r, left)];
            return pair[0] + (pair[1] - pair[0]) * (x - static_cast<float>(left));
        };
        const float upper = alongRow(top);
        return upper + (alongRow(top + 1) - upper) * (y - static_cast<float>(top));
    }

private:
    std::size_t indexOf(int row, int column) const noexcept {
        return static_cast<std::size_t>(row * (size_ + 1) + column);
    }

    int size_;
    std::vector<float> values_; ///< With a spare row and column, which interpolation at the edge reads at weight 0.
};

} // namespace lumaris
