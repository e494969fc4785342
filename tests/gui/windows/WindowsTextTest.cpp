/*
 * Renders text to bitmaps and judges them by size, colour and amount of ink rather than by
 * comparing pictures. Properties are changed on one text object, and each getBitmap() has to
 * reflect the current ones. The last test copies properties between texts and inspects the
 * resulting Windows font.
 */
#include "gui/windows/WindowsText.h"

#include <gtest/gtest.h>

namespace lumaris::gui {
namespace {

int inkOf(const Bitmap& bitmap) {
    int ink = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (const Pixel pixel : bitmap.row(y))
            ink += fullAlpha - pixel.transparency;
    return ink;
}

TEST(WindowsText, RendersGlyphCoverageInTheTextColour) {
    WindowsText text;
    EXPECT_FALSE(text.getBitmap().hasPixels());
    text.text = "Größe & Höhe";
    text.colour = Colour{255, 0, 0, 255};
    const Bitmap& bitmap = text.getBitmap();
    ASSERT_EQ(bitmap.bounds(), (Rect{0, 0, text.getWidth(), text.getHeight()}));
    EXPECT_EQ(text.getHeight(), 13);
    EXPECT_EQ(bitmap.getPixel({0, 0}).a, 0);
    // Colours are premultiplied: red equals the coverage, so red and transparency add up to full
    // alpha, give or take 1 for rounding.
    for (const Pixel pixel : bitmap.row(7))
        EXPECT_TRUE(pixel.g == 0 && pixel.b == 0 && std::abs(pixel.r + pixel.transparency - fullAlpha) <= 1);

    // Measured before `bold` is set, because the next getBitmap() may redraw what `bitmap` refers
    // to.
    const int plainInk = inkOf(bitmap);
    EXPECT_GT(plainInk, 100 * fullAlpha);
    text.bold = true;
    EXPECT_GT(inkOf(text.getBitmap()), plainInk);
}

TEST(WindowsText, ClipsShortensOrWrapsAtTheMaximumWidth) {
    WindowsText text;
    text.text = "words wrapped";
    text.maxWidth = 50;
    EXPECT_EQ(text.getBitmap().bounds(), (Rect{0, 0, 50, 13}));
    const int clippedInk = inkOf(text.getBitmap());

    text.overflow = Text::Overflow::ellipsis;
    EXPECT_LE(text.getWidth(), 50);
    EXPECT_LT(inkOf(text.getBitmap()), clippedInk);

    text.overflow = Text::Overflow::wrap;
    EXPECT_LE(text.getWidth(), 50);
    // Two lines of 13 pixels.
    EXPECT_EQ(text.getHeight(), 26);
}

TEST(WindowsText, AssignUpdatesOnceAndOnlyForAChange) {
    WindowsText source, copy;
    source.text = "Copy";
    source.size = 20;
    source.font = std::string(40, 'x');
    int updates = 0;
    copy.updateEvent.add([&] { ++updates; });
    copy.assign(source);
    copy.assign(source);
    EXPECT_EQ(updates, 1);

    LOGFONTW font{};
    GetObjectW(createFont(copy).get(), sizeof(font), &font);
    // 20 points at 96 dots per inch are 26.67 pixels, rounded to 27; the minus sign asks for
    // character height. The face name holds 32 characters with its terminator, so 31 of the 40
    // remain.
    EXPECT_EQ(font.lfHeight, -27);
    EXPECT_EQ(font.lfFaceName, std::wstring(31, 'x'));
}

} // namespace
} // namespace lumaris::gui
