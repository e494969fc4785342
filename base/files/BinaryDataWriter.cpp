#include "base/files/BinaryDataWriter.h"

#include "base/files/Files.h"

#include <bit>

namespace lumaris {

void BinaryDataWriter::writeHeader(std::string_view tag, int version) {
    bytes_.insert(bytes_.end(), tag.begin(), tag.end());
    writeInt(version);
}

void BinaryDataWriter::writeInt(std::int32_t value) {
    for (std::size_t i = 0; i < sizeof value; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void BinaryDataWriter::writeFloat(float value) {
    writeInt(std::bit_cast<std::int32_t>(value));
}

void BinaryDataWriter::writeString(std::string_view text) {
    writeInt(static_cast<std::int32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void BinaryDataWriter::writeBytes(ByteSpan bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

bool BinaryFileWriter::commit() const {
    return writeFile(path_, bytes());
}

} // namespace lumaris
