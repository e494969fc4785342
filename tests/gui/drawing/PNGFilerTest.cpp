#include "gui/drawing/PNGFiler.h"

#include "gui/drawing/Bitmap.h"

#include <cmath>
#include <gtest/gtest.h>

namespace lumaris::gui {
namespace {

std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (; !hex.empty(); hex.remove_prefix(2))
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(0, 2)), nullptr, 16));
    return bytes;
}

// Two 4 x 6 images of `sample` values, written by libpng with each of the five row filters on rows 1 to 5. The second
// has an alpha channel, a text chunk, and its data spread over several chunks.
const std::string rgbFile = fromHex(
    "89504e470d0a1a0a0000000d49484452000000040000000608020000006b5ba82200000059494441540899014e00b1ff030053a6254f"
    "7882abd5032dd6003b8ee160d040cf5ce98832dc01ec3f92255f996fa9e3b9f32d0227272727446127619b277ed503a7d0fa612af286"
    "dd34ab11f604131313133047133087134adb290f2047d0c81e8b0000000049454e44ae426082");
const std::string rgbaFile = fromHex(
    "89504e470d0a1a0a0000000d4948445200000004000000060806000000e4393f750000000a744558745469746c650054657374d35552"
    "530000002849444154089901660099ff030053a6f9254f78a282abd57e032dd600003b8ee13460d040b0cf5ce9768832dc3572e71a00"
    "000028494441548601ec3f92e5255f99d36fa9e31db9f32d6702272727272744617e27619bd5277ed52c03a7d0faa3896e26df000000"
    "2149444154612af2bb86dd348bab11f65c04131313131330476a133087c1134adb182daa2bbdb4db29980000000049454e44ae426082");

constexpr std::size_t headerEnd = 33;

std::uint8_t sample(int x, int y, int channel) {
    return static_cast<std::uint8_t>(x * x * 37 + y * y * 59 + channel * 83 + x * y * channel * 29);
}

void load(Bitmap& bitmap, const std::string& file) {
    bitmap.load(Bytes(file.begin(), file.end()));
}

std::string errorOf(const std::string& file) {
    try {
        Bitmap bitmap;
        load(bitmap, file);
    } catch (const EBitmap& error) {
        return error.what();
    }
    return {};
}

std::string patched(std::size_t offset, std::string_view hex) {
    return std::string(rgbFile).replace(offset, hex.size() / 2, fromHex(hex));
}

TEST(PNGFiler, DecodesEveryRowFilterWithOneUpdate) {
    for (const bool withAlpha : {false, true}) {
        Bitmap bitmap;
        int updates = 0;
        bitmap.updateEvent.add([&] { ++updates; });
        load(bitmap, withAlpha ? rgbaFile : rgbFile);

        ASSERT_EQ(bitmap.bounds(), (Rect{0, 0, 4, 6}));
        EXPECT_EQ(bitmap.hasAlpha, withAlpha);
        EXPECT_EQ(updates, 1);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 4; ++x) {
                const Colour opaque{sample(x, y, 0), sample(x, y, 1), sample(x, y, 2), 255};
                EXPECT_EQ(bitmap.pixelAt({x, y}), toNative(withAlpha ? opaque.withAlpha(sample(x, y, 3)) : opaque));
            }
    }
}

TEST(PNGFiler, GammaFactorAppliesOnlyToImagesThatStateAGamma) {
    const std::string gammaOfOneHalf = fromHex("0000000467414d410000c35000000000");
    Bitmap plain;
    Bitmap corrected;
    PNGFiler::setGammaFactor(1.13f);
    load(corrected, std::string(rgbFile).insert(headerEnd, gammaOfOneHalf));
    load(plain, rgbFile);
    PNGFiler::setGammaFactor(1);

    EXPECT_EQ(plain.getPixel({0, 0}).g, 83);
    EXPECT_EQ(corrected.getPixel({0, 0}).g, static_cast<int>(std::pow(83 / 255.0, 1.13 / (0.5 * 2.2)) * 255));
}

TEST(PNGFiler, NamesWhatIsWrongWithAFile) {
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
    for (std::size_t length = signatureBytes; length < rgbFile.size() - trailingBytes; ++length)
        EXPECT_EQ(errorOf(rgbFile.substr(0, length)), "Invalid PNG image") << length;
}

} // namespace
} // namespace lumaris::gui
