/*
 * Converts between the bytes of a WAV file and two channels of floats. Decoding finds the format
 * chunk, checks it, and then reads the data chunk sample by sample, scaling integers to the range
 * from -1 to 1. Encoding builds the chunks from the inside out, because a header needs the size of
 * its contents. Every multi-byte field passes through the raw copies of Files.h, so the layout of
 * the structures here is the layout in the file.
 */
#include "tools/host/Audio.h"

#include "tools/host/Files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lumaris::host {
namespace {

enum class Encoding : std::uint16_t { integer = 1, floatingPoint = 3, extensible = 0xFFFE };

// Copied to and from the file as it stands. The fields fill 16 bytes without padding, so their
// order and types must not change.
struct Format {
    Encoding encoding;
    std::uint16_t channels;
    std::int32_t sampleRate;
    std::int32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

constexpr std::size_t tagSize = 4;
constexpr std::size_t chunkHeaderSize = 8;
// An extensible format names its real encoding in the first two bytes of its sub-format, which
// starts here.
constexpr std::size_t extensibleEncodingOffset = 24;
constexpr int highestSampleRate = 768000;

/// Recorders that were interrupted leave a chunk shorter than its header says; what is there still counts.
std::string_view findChunk(std::string_view chunks, std::string_view tag) {
    while (chunks.size() >= chunkHeaderSize) {
        const std::size_t size = fieldAt<std::uint32_t>(chunks, tagSize);
        // A size beyond the end is cut to what is there by substr.
        if (chunks.starts_with(tag))
            return chunks.substr(chunkHeaderSize, size);
        // Chunks are padded to an even length: one of 3 bytes takes 8 + 3 + 1 = 12. The minimum is
        // needed because removing more than is left is undefined.
        chunks.remove_prefix(std::min(chunks.size(), chunkHeaderSize + size + size % 2));
    }
    throw std::runtime_error("the WAV file has no \"" + std::string(tag) + "\" chunk");
}

// Adds no padding byte, so the contents need an even size. The format has 16 bytes and the data 8
// per frame.
std::string chunk(std::string_view tag, std::string_view contents) {
    std::string bytes(tag);
    append(bytes, static_cast<std::uint32_t>(contents.size()));
    return bytes.append(contents);
}

Format readFormat(std::string_view formatChunk) {
    auto format = fieldAt<Format>(formatChunk, 0);
    if (format.encoding == Encoding::extensible)
        format.encoding = fieldAt<Encoding>(formatChunk, extensibleEncodingOffset);

    const int bits = format.bitsPerSample;
    const bool knownSamples = format.encoding == Encoding::integer
                                  ? bits == 16 || bits == 24 || bits == 32
                                  : format.encoding == Encoding::floatingPoint && bits == 32;
    // Also protects the decoder, which divides by the channel count and the sample size.
    if (!knownSamples || format.channels < 1 || format.channels > 2 || format.sampleRate < 1 ||
        format.sampleRate > highestSampleRate)
        throw std::runtime_error("only mono or stereo WAV files of 16, 24 or 32 bits can be played");
    return format;
}

float decodeSample(std::string_view bytes, Encoding encoding) {
    if (encoding == Encoding::floatingPoint)
        return fieldAt<float>(bytes, 0);
    // The bytes go to the top of the integer, so one divisor suits all widths: 16-bit 0x4000
    // becomes 0x40000000, which is 0.5.
    std::int32_t fullScale = 0;
    bytes.copy(reinterpret_cast<char*>(&fullScale) + sizeof fullScale - bytes.size(), bytes.size());
    return static_cast<float>(fullScale) / 0x1p31f;
}

} // namespace

Audio Audio::silence(int frames, int sampleRate) {
    Audio audio{sampleRate, {}};
    audio.resize(frames);
    return audio;
}

void Audio::resize(int frames) {
    for (auto& channel : channels)
        channel.resize(frames);
}

float Audio::peak() const {
    float highest = 0;
    for (const auto& channel : channels)
        for (const float sample : channel)
            highest = std::max(highest, std::abs(sample));
    return highest;
}

Audio decodeWav(std::string_view file) {
    if (!file.starts_with("RIFF") || !findChunk(file, "RIFF").starts_with("WAVE"))
        throw std::runtime_error("this is not a WAV file");
    const auto chunks = file.substr(chunkHeaderSize + tagSize);
    const Format format = readFormat(findChunk(chunks, "fmt "));
    const auto data = findChunk(chunks, "data");

    const std::size_t sampleSize = format.bitsPerSample / 8;
    // The divisions drop an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames.
    Audio audio = Audio::silence(static_cast<int>(data.size() / sampleSize / format.channels), format.sampleRate);
    for (std::size_t channel = 0; channel < audio.channels.size(); ++channel)
        for (std::size_t frame = 0; frame < audio.channels[channel].size(); ++frame) {
            // The remainder sends the single channel of a mono file to both sides.
            const std::size_t sample = frame * format.channels + channel % format.channels;
            audio.channels[channel][frame] =
                decodeSample(data.substr(sample * sampleSize, sampleSize), format.encoding);
        }
    return audio;
}

std::string encodeWav(const Audio& audio) {
    constexpr std::uint16_t bytesPerFrame = 2 * sizeof(float);
    std::string format;
    append(format,
           Format{Encoding::floatingPoint, 2, audio.sampleRate, audio.sampleRate * bytesPerFrame, bytesPerFrame, 32});

    std::string data;
    for (int frame = 0; frame < audio.frames(); ++frame)
        for (const auto& channel : audio.channels)
            append(data, channel[frame]);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

} // namespace lumaris::host
