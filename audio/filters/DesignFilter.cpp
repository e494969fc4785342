/*
 * Holds a filter style as three square tables over frequency and peak, either read from a resource
 * or filled with the plain filter's values, and interpolates one setting from each on request.
 */
#include "audio/filters/DesignFilter.h"

#include "base/files/BinaryDataReader.h"

namespace lumaris {
namespace {

constexpr std::string_view styleTag = "KVil";

} // namespace

DesignFilter::Style::Style(std::string_view resourceName, float factor) : factor_(factor) {
    if (resourceName.empty()) {
        buildDefaultTables();
    } else {
        BinaryResourceReader reader(resourceName);
        read(reader);
    }
}

bool DesignFilter::Style::read(BinaryDataReader& reader) {
    if (reader.readHeader() != styleTag)
        return false;
    clipShape_ = reader.readFloat();
    firstColumnLog2Hz_ = reader.readFloat();
    lastColumnLog2Hz_ = reader.readFloat();
    // The tables come in this order, and the first that fails ends the reading.
    return clipScale_.read(reader) && cubic_.read(reader) && resonance_.read(reader);
}

void DesignFilter::Style::buildDefaultTables() {
    for (int row = 0; row < gridSize; ++row) {
        const Character plain = plainCharacter(static_cast<float>(row) / (gridSize - 1));
        // The plain character depends on the peak only, so all columns of a row are alike.
        for (int column = 0; column < gridSize; ++column) {
            clipScale_.at(row, column) = plain.clipScale;
            cubic_.at(row, column) = plain.cubic;
            resonance_.at(row, column) = plain.resonance;
        }
    }
}

StateVariableFilter::Character DesignFilter::Style::lookup(float frequencyLog2Hz, float peak) const noexcept {
    constexpr float lastIndex = gridSize - 1;
    // With the default bounds the middle, 9.2365, gives column 5; frequencies beyond them are
    // moved onto the grid by the tables.
    const float column =
        (frequencyLog2Hz - firstColumnLog2Hz_) * (lastIndex / (lastColumnLog2Hz_ - firstColumnLog2Hz_));
    const float row = lastIndex * peak;
    return {.resonance = resonance_.lookup(column, row),
            .cubic = cubic_.lookup(column, row),
            .clipScale = std::max(clipScale_.lookup(column, row), gentlestClipScale)};
}

} // namespace lumaris
