/*
 * Allocates a table with its spare edge and loads its values.
 */
#include "audio/filters/FilterSettingTable.h"

#include "base/files/BinaryDataReader.h"

namespace lumaris {

// A size of 11 takes 12 by 12 values.
FilterSettingTable::FilterSettingTable(int size) : size_(size), values_(indexOf(size, size) + 1) {}

bool FilterSettingTable::read(BinaryDataReader& reader) {
    constexpr int largestSize = 256;
    const int size = reader.readInt();
    // Checked before anything is allocated or overwritten.
    if (!reader.good() || size < 1 || size > largestSize)
        return false;

    *this = FilterSettingTable(size);
    // The spare row and column stay zero.
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            at(row, column) = reader.readFloat();
    return reader.good();
}

} // namespace lumaris
