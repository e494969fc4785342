/*
 * Turns the saved state into bytes and back, and moves those bytes through a host's stream.
 * Writing uses the current version; reading also accepts version 1, which has no bypass value and
 * so leaves it at 0. `encode` and `decode` must handle the fields in the same order, because
 * nothing in the bytes names them. Bytes after the last counted value are ignored.
 */
#include "hosts/vst3/Vst3State.h"

#include "base/files/BinaryDataReader.h"
#include "base/files/BinaryDataWriter.h"

#include <algorithm>

namespace lumaris {

using vst3::Result;

namespace {

constexpr std::string_view tag = "Korv";
constexpr int firstVersion = 1;
constexpr int versionWithBypass = 2;
constexpr int currentVersion = versionWithBypass;

/// Far beyond any state of ours; it keeps a foreign stream out of memory.
constexpr std::int64_t mostBytesRead = 1 << 20;

// Measures from the present position to the end, then goes back: at position 100 of 700, it reads
// 600 bytes. An empty rest is a failure.
std::optional<Bytes> readRest(vst3::IBStream& stream) {
    std::int64_t start = 0;
    std::int64_t end = 0;
    if (stream.tell(&start) != Result::ok || stream.seek(0, vst3::SeekFrom::end, &end) != Result::ok ||
        stream.tell(&end) != Result::ok || stream.seek(start, vst3::SeekFrom::start, nullptr) != Result::ok ||
        end <= start)
        return std::nullopt;

    // The limit also keeps the cast within 32 bits.
    const auto size = static_cast<std::int32_t>(std::min(end - start, mostBytesRead));
    Bytes bytes(size);
    std::int32_t bytesRead = 0;
    // A stream may report success and yet deliver less, so the count is checked too.
    if (stream.read(bytes.data(), size, &bytesRead) != Result::ok || bytesRead != size)
        return std::nullopt;
    return bytes;
}

} // namespace

Bytes Vst3State::encode() const {
    BinaryDataWriter writer;
    writer.writeHeader(tag, currentVersion);
    writer.writeString(presetName);
    writer.writeFloat(hostBypass);
    writer.writeInt(static_cast<std::int32_t>(values.size()));
    for (const float value : values)
        writer.writeFloat(value);
    return writer.bytes();
}

std::optional<Vst3State> Vst3State::decode(ByteSpan bytes) {
    BinaryDataReader reader(bytes);
    if (reader.readHeader() != tag || reader.version() < firstVersion || reader.version() > currentVersion)
        return std::nullopt;

    Vst3State state;
    state.presetName = reader.readString();
    if (reader.version() >= versionWithBypass)
        state.hostBypass = reader.readFloat();
    const int count = reader.readInt();
    // Checked before `resize`, so that a damaged count cannot demand huge memory: with 10 bytes
    // left, at most 2 values are accepted.
    if (!reader.good() || count < 0 || static_cast<std::size_t>(count) > reader.bytesLeft() / sizeof(float))
        return std::nullopt;

    state.values.resize(count);
    for (float& value : state.values)
        value = reader.readFloat();
    return state;
}

bool Vst3State::writeTo(vst3::IBStream& stream) const {
    const Bytes bytes = encode();
    const auto size = static_cast<std::int32_t>(bytes.size());
    std::int32_t bytesWritten = 0;
    return stream.write(bytes.data(), size, &bytesWritten) == Result::ok && bytesWritten == size;
}

std::optional<Vst3State> Vst3State::readFrom(vst3::IBStream& stream) {
    const auto bytes = readRest(stream);
    return bytes ? decode(*bytes) : std::nullopt;
}

} // namespace lumaris
