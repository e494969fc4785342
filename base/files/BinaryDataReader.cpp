#include "base/files/BinaryDataReader.h"

#include "base/files/Files.h"
#include "base/platform/Module.h"

#include <bit>

namespace lumaris {

void BinaryDataReader::open(ByteSpan bytes) noexcept {
    unread_ = bytes;
    good_ = true;
}

ByteSpan BinaryDataReader::readBytes(std::size_t count) noexcept {
    if (count > unread_.size()) {
        unread_ = {};
        good_ = false;
        return {};
    }
    const ByteSpan bytes = unread_.first(count);
    unread_ = unread_.subspan(count);
    return bytes;
}

std::int32_t BinaryDataReader::readInt() noexcept {
    const ByteSpan bytes = readBytes(sizeof(std::int32_t));
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= std::uint32_t{bytes[i]} << (8 * i);
    return static_cast<std::int32_t>(value);
}

float BinaryDataReader::readFloat() noexcept {
    return std::bit_cast<float>(readInt());
}

std::string BinaryDataReader::readString() {
    const int count = readInt();
    const ByteSpan bytes = count > 0 ? readBytes(static_cast<std::size_t>(count)) : ByteSpan{};
    return {bytes.begin(), bytes.end()};
}

std::string BinaryDataReader::readHeader() {
    constexpr std::size_t tagLength = 4;
    const ByteSpan tag = readBytes(tagLength);
    version_ = readInt();
    return good_ ? std::string(tag.begin(), tag.end()) : std::string();
}

BinaryFileReader::BinaryFileReader(const std::string& path) {
    if (auto contents = readFile(path)) {
        contents_ = std::move(*contents);
        open(contents_);
    }
}

BinaryResourceReader::BinaryResourceReader(std::string_view fileName) : BinaryDataReader(openResource(fileName)) {}

} // namespace lumaris
