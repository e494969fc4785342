/*
 * Cuts parts out of screenshots and encodes them as PNG files in memory. The encoder lays the
 * pixels out as rows of bytes, compresses them with zlib and wraps the result in chunks that carry
 * their own length and checksum.
 */
#include "tools/host/Picture.h"

#include <stdexcept>
#include <string_view>

#include <zlib.h>

namespace lumaris::host {
namespace {

// The highest byte comes first, as PNG wants it. Three bytes of 0x00RRGGBB give RR GG BB and leave
// out the top one.
std::string bigEndian(std::size_t value, int byteCount = 4) {
    std::string bytes;
    while (byteCount-- > 0)
        bytes += static_cast<char>(value >> (8 * byteCount));
    return bytes;
}

const Bytef* zlibBytes(const std::string& bytes) {
    return reinterpret_cast<const Bytef*>(bytes.data());
}

std::string chunk(const std::string& type, const std::string& contents) {
    // The checksum covers the type and the contents, but not the length before them.
    const std::string checked = type + contents;
    return bigEndian(contents.size()) + checked + bigEndian(crc32_z(0, zlibBytes(checked), checked.size()));
}

std::string deflated(const std::string& bytes) {
    // This is the worst case. `compress` replaces it with the length really used, to which the
    // string is then cut.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, zlibBytes(bytes), static_cast<uLong>(bytes.size())) !=
        Z_OK)
        throw std::runtime_error("cannot compress the picture");
    packed.resize(size);
    return packed;
}

} // namespace

Picture Picture::part(int left, int top, int partWidth, int partHeight) const {
    Picture result{partWidth, partHeight, {}};
    for (int y = top; y < top + partHeight; ++y)
        for (int x = left; x < left + partWidth; ++x)
            result.pixels.push_back(pixels.at(y * width + x));
    return result;
}

std::string encodePng(const Picture& picture) {
    constexpr char bitsPerChannel = 8;
    constexpr char trueColour = 2;
    constexpr char unfiltered = 0;
    const std::string header =
        bigEndian(picture.width) + bigEndian(picture.height) + std::string{bitsPerChannel, trueColour, 0, 0, 0};

    std::string rows;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        // A PNG row begins with a byte that names its filter. At a width of 2, pixels 0, 2 and 4
        // get one in front, which makes 7 bytes a row.
        if (i % picture.width == 0)
            rows += unfiltered;
        rows += bigEndian(picture.pixels[i], 3);
    }
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("IDAT", deflated(rows)) + chunk("IEND", "");
}

} // namespace lumaris::host
