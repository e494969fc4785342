#pragma once

#include "base/Bytes.h"

#include <string>
#include <string_view>

namespace lumaris {

/// Reads the little-endian encoding that all our file formats share. A read past the end fails the reader for good
/// and gives zero or nothing, so a caller tests `good` once, after a run of reads and before using any of them.
class BinaryDataReader {
public:
    /// Borrows the bytes.
    explicit BinaryDataReader(ByteSpan bytes) noexcept : unread_(bytes) {}
    BinaryDataReader(const BinaryDataReader&) = delete;
    BinaryDataReader& operator=(const BinaryDataReader&) = delete;

    bool good() const noexcept { return good_; }
    std::size_t bytesLeft() const noexcept { return unread_.size(); }

    /// Reads a four-character tag, which it answers, and a version, which it keeps.
    std::string readHeader();
    int version() const noexcept { return version_; }

    std::int32_t readInt() noexcept;
    float readFloat() noexcept;
    /// A byte count and that many bytes; a count below 1 is the empty string.
    std::string readString();
    ByteSpan readBytes(std::size_t count) noexcept;

protected:
    /// Starts out failed.
    BinaryDataReader() noexcept : good_(false) {}
    void open(ByteSpan bytes) noexcept;

private:
    ByteSpan unread_;
    int version_ = 0;
    bool good_ = true;
};

/// Reads a file, which it loads at once. It is not `good` when the file could not be read.
class BinaryFileReader final : public BinaryDataReader {
public:
    explicit BinaryFileReader(const std::string& path);

private:
    Bytes contents_;
};

/// Reads an embedded file. Throws `EResource` when there is none of that name.
class BinaryResourceReader final : public BinaryDataReader {
public:
    explicit BinaryResourceReader(std::string_view fileName);
};

} // namespace lumaris
