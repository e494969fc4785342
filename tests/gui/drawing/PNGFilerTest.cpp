/*
 * Loads PNG files held as hex text and compares the decoded pixels with a formula that gives the
 * expected value of each channel. The failure tests damage one good file, either by overwriting
 * bytes at known offsets or by cutting it short, and compare the message of the exception. The
 * gamma factor is shared by all loads, so the test that changes it also puts it back.
 */
#include "gui/drawing/PNGFiler.h"

#include "gui/drawing/Bitmap.h"
#include "tests/gui/drawing/PNGFixtures.h"

#include <cmath>
#include <gtest/gtest.h>

namespace lumaris::gui {
namespace {

// Takes two digits at a time, so the text needs an even number of them and no spaces or prefix.
std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (; !hex.empty(); hex.remove_prefix(2))
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(0, 2)), nullptr, 16));
    return bytes;
}

const std::string rgbFile = fromHex(rgbPng);

// 8 bytes of signature, then the header chunk: 4 of length, 4 of type, 13 of data and 4 of
// checksum.
constexpr std::size_t headerEnd = 33;

// The sum wraps to a byte: for x 2, y 1, channel 1 it is 148 + 59 + 83 + 58 = 348, which becomes
// 92.
std::uint8_t sample(int x, int y, int channel) {
    return static_cast<std::uint8_t>(x * x * 37 + y * y * 59 + channel * 83 + x * y * channel * 29);
}

void load(Bitmap& bitmap, const std::string& file) {
    bitmap.load(Bytes(file.begin(), file.end()));
}

// Gives an empty string when the file loads. An exception of another type is not caught here and
// fails the test.
std::string errorOf(const std::string& file) {
    try {
        Bitmap bitmap;
        load(bitmap, file);
    } catch (const EBitmap& error) {
        return error.what();
    }
    return {};
}

// Overwrites as many bytes as the hex stands for, so the length and the later offsets stay put.
// Checksums are not brought up to date.
std::string patched(std::size_t offset, std::string_view hex) {
    return std::string(rgbFile).replace(offset, hex.size() / 2, fromHex(hex));
}

TEST(PNGFiler, DecodesEveryRowFilterWithOneUpdate) {
    const struct {
        std::string_view file;
        int width, height;
        bool hasAlpha; ///< Then the alpha channel holds samples too.
    } cases[] = {{rgbPng, 4, 6, false}, {rgbaPng, 4, 6, true}, {largePng, 40, 30, true}, {opaquePng, 3, 2, false}};
    for (const auto& c : cases) {
        Bitmap bitmap;
        int updates = 0;
        bitmap.updateEvent.add([&] { ++updates; });
        load(bitmap, fromHex(c.file));

        ASSERT_EQ(bitmap.bounds(), (Rect{0, 0, c.width, c.height}));
        EXPECT_EQ(bitmap.hasAlpha, c.hasAlpha);
        EXPECT_EQ(updates, 1);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const Colour colour{sample(x, y, 0), sample(x, y, 1), sample(x, y, 2), 255};
                // Compares in stored form, because dividing a small alpha back out would lose
                // precision.
                ASSERT_EQ(bitmap.pixelAt({x, y}), toNative(c.hasAlpha ? colour.withAlpha(sample(x, y, 3)) : colour))
                    << x << ", " << y << " of " << c.width << " x " << c.height;
            }
    }
}

TEST(PNGFiler, GammaFactorAppliesOnlyToImagesThatStateAGamma) {
    // A gAMA chunk: length 4, the type, 50000 for a gamma of 0.5, and a checksum of zeros. It has
    // to come before the image data, hence the insertion right after the header.
    const std::string gammaOfOneHalf = fromHex("0000000467414d410000c35000000000");
    Bitmap plain;
    Bitmap corrected;
    PNGFiler::setGammaFactor(1.13f);
    load(corrected, std::string(rgbFile).insert(headerEnd, gammaOfOneHalf));
    load(plain, rgbFile);
    // Back to 1 before the checks, since the other tests expect unchanged samples.
    PNGFiler::setGammaFactor(1);

    EXPECT_EQ(plain.getPixel({0, 0}).g, 83);
    // The exponent is 1.13 / 1.1, about 1.027, which darkens 83 to 80 once the fraction is
    // dropped.
    EXPECT_EQ(corrected.getPixel({0, 0}).g, static_cast<int>(std::pow(83 / 255.0, 1.13 / (0.5 * 2.2)) * 255));
}

TEST(PNGFiler, NamesWhatIsWrongWithAFile) {
    // Offsets into the file: 12 is the type of the first chunk, 16 the width, 20 the height, 24
    // the bit depth, 25 the colour type and 28 the interlacing. The height of 7 asks for one row
    // more than the data holds. The last case changes just the header's checksum, and the file
    // still loads.
    const struct {
        const char* fault;
        std::string file;
        const char* error;
    } cases[] = {
        {"signature", patched(1, "00"), "Unknown file format"},
        {"first chunk", patched(12, "58"), "Invalid PNG image"},
        {"no width", patched(16, "00000000"), "Unsupported PNG format"},
        {"absurd size", patched(16, "7fffffff7fffffff"), "Unsupported PNG format"},
        {"16 bits", patched(24, "10"), "Unsupported PNG format"},
        {"palette", patched(25, "03"), "Unsupported PNG format"},
        {"interlaced", patched(28, "01"), "Unsupported PNG format"},
        {"more rows than data", patched(20, "00000007"), "Invalid PNG image"},
        {"no data chunk", patched(headerEnd + 4, "58"), "Invalid PNG image"},
        {"not deflated", patched(headerEnd + 8, "ffff"), "Invalid PNG image"},
        {"only the checksum", patched(headerEnd - 4, "00000000"), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.file), c.error) << c.fault;

    Bitmap bitmap;
    EXPECT_THROW(PNGFiler(bitmap).read(Bytes(20)), EBitmap);
}

TEST(PNGFiler, RejectsAFileCutOffAnywhereInItsImageData) {
    constexpr std::size_t signatureBytes = 8;
    constexpr std::size_t trailingBytes = 16; // The last checksum and the closing chunk.
    // Starts with the whole signature, as a shorter piece is not recognisable as a PNG, and stops
    // where the image data is complete.
    for (std::size_t length = signatureBytes; length < rgbFile.size() - trailingBytes; ++length)
        EXPECT_EQ(errorOf(rgbFile.substr(0, length)), "Invalid PNG image") << length;
}

} // namespace
} // namespace lumaris::gui
