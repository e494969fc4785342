#pragma once

#include "base/Bytes.h"

#include <string>
#include <string_view>

namespace lumaris {

/// Collects in memory what a `BinaryDataReader` reads back.
class BinaryDataWriter {
public:
    /// The tag has four characters.
    void writeHeader(std::string_view tag, int version);
    void writeInt(std::int32_t value);
    void writeFloat(float value);
    void writeString(std::string_view text);
    void writeBytes(ByteSpan bytes);

    const Bytes& bytes() const noexcept { return bytes_; }

private:
    Bytes bytes_;
};

/// Writes a file all at once, or not at all: nothing touches the disk before `commit`.
class BinaryFileWriter final : public BinaryDataWriter {
public:
    explicit BinaryFileWriter(std::string path) : path_(std::move(path)) {}

    /// On failure an existing file stays as it was.
    [[nodiscard]] bool commit() const;

private:
    std::string path_;
};

} // namespace lumaris
