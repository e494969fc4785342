/*
 * Keeps a plug-in's state in a string that grows as it is written, with one position shared by
 * reading and writing. Reads and writes move that position on through advance, and seek sets it
 * anywhere from 0 to the size.
 */
#pragma once

#include "hosts/vst3/abi/Object.h"

#include <algorithm>
#include <limits>
#include <string>

namespace lumaris::host {

/// The stream in which a host keeps a plug-in's state.
class MemoryStream final : public vst3::Object<vst3::IBStream> {
public:
    explicit MemoryStream(std::string contents = {}) : bytes(std::move(contents)) {}

    vst3::Result read(void* buffer, std::int32_t sizeBytes, std::int32_t* bytesRead) override {
        return advance(bytes.copy(static_cast<char*>(buffer), sizeBytes, position_), bytesRead);
    }

    vst3::Result write(const void* buffer, std::int32_t sizeBytes, std::int32_t* bytesWritten) override {
        // Near capacity the write is cut short but the result is still ok; the count alone tells.
        const auto count = std::min<std::size_t>(sizeBytes, capacity - position_);
        // Overwrites what lies ahead and appends the rest: 4 bytes written at position 8 of 10
        // leave 12.
        bytes.replace(position_, count, static_cast<const char*>(buffer), count);
        return advance(count, bytesWritten);
    }

    vst3::Result seek(std::int64_t offset, vst3::SeekFrom origin, std::int64_t* position) override {
        if (origin != vst3::SeekFrom::start)
            offset += static_cast<std::int64_t>(origin == vst3::SeekFrom::end ? bytes.size() : position_);
        // The string's copy and replace throw for a position past the end, hence the upper bound.
        position_ = std::clamp<std::int64_t>(offset, 0, std::ssize(bytes));
        return position ? tell(position) : vst3::Result::ok;
    }

    vst3::Result tell(std::int64_t* position) override {
        *position = static_cast<std::int64_t>(position_);
        return vst3::Result::ok;
    }

    std::string bytes;
    std::size_t capacity = std::numeric_limits<std::size_t>::max(); ///< Writing stops short here, as on a full disk.

private:
    vst3::Result advance(std::size_t count, std::int32_t* done) {
        position_ += count;
        if (done)
            *done = static_cast<std::int32_t>(count);
        return vst3::Result::ok;
    }

    std::size_t position_ = 0;
};

} // namespace lumaris::host
