/*
 * Checks how bitmaps store, copy, mix and rotate pixels, and how a canvas draws into them. Most
 * tests write their images as text, run one operation and turn the result back into text, so a
 * failure shows up as a picture. A letter travels as the red byte of an opaque pixel, which also
 * makes arithmetic visible: a blend half way between two letters gives the letter between them.
 * Tests of exact blending compare stored pixels instead.
 */
#include "gui/drawing/Bitmap.h"

#include <gtest/gtest.h>
#include <numbers>

namespace lumaris::gui {
namespace {

using Picture = std::vector<std::string>;

/// Draws text art: each character is an opaque pixel with that code as its red, and a dot is transparent.
struct Art : Bitmap {
    // The first row sets the width, so there must be at least one row and no later row may be
    // shorter.
    explicit Art(const Picture& rows) : Bitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size())) {
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (const char code = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; code != '.')
                    blendPixel({x, y}, ink(code));
    }

    static Colour ink(char code) { return {static_cast<std::uint8_t>(code), 0, 0, 255}; }
};

// Only a fully clear pixel becomes a dot. A partly clear one shows its red after multiplication by
// alpha, which may be a different letter.
Picture pictureOf(const Bitmap& bitmap) {
    Picture rows;
    for (int y = 0; y < bitmap.height(); ++y) {
        auto& text = rows.emplace_back();
        for (const Pixel pixel : bitmap.row(y))
            text += pixel.transparency == 255 ? '.' : static_cast<char>(pixel.r);
    }
    return rows;
}

TEST(Bitmap, StoresPremultipliedBlueGreenRedAndTransparency) {
    Bitmap bitmap(7, 1);
    EXPECT_EQ(bitmap.pixelAt({6, 0}), (Pixel{0, 0, 0, 255}));
    bitmap.fillRect({-5, -5, 50, 50}, {128, 128, 128, 128});
    // Blending scales the empty pixel's transparency of 255 by the fill's 127 and drops the
    // fraction: 255 * 127 / 256 = 126, not 127.
    EXPECT_EQ(bitmap.pixelAt({6, 0}), (Pixel{64, 64, 64, 126}));
    bitmap.fillRect(bitmap.bounds(), {10, 20, 30, 255});
    bitmap.fillRect(bitmap.bounds(), {200, 200, 200, 0});
    EXPECT_EQ(bitmap.pixelAt({0, 0}), (Pixel{30, 20, 10, 0}));

    bitmap.pixelAt({1, 0}) = {64, 64, 64, 127};
    // Reading divides the alpha back out, 64 * 255 / 128 = 127, and 255 - 127 gives the alpha of
    // 128.
    EXPECT_EQ(bitmap.getPixel({1, 0}), (Colour{127, 127, 127, 128}));
    // Column 7 lies just outside a bitmap 7 wide, and getPixel answers with transparent.
    EXPECT_EQ(bitmap.getPixel({7, 0}), colours::transparent);
}

TEST(Bitmap, UpdatesOncePerChangeAndDrawsNothingWithoutPixels) {
    Bitmap bitmap;
    int updates = 0;
    bitmap.updateEvent.add([&] { ++updates; });
    bitmap.copyFrom(Art({"ab"}));
    // The size is already 2 by 1, so this must neither raise a second update nor lose the pixels.
    bitmap.setSize(2, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(pictureOf(bitmap), Picture{"ab"});

    // A width of 0 leaves no pixels whatever the height. Such a bitmap must be harmless both as
    // target and as source.
    bitmap.setSize(0, 5);
    EXPECT_FALSE(bitmap.hasPixels());
    Art target({"xy"});
    bitmap.getCanvas().drawBitmap(target, Point{});
    target.getCanvas().drawStretched(bitmap, {0, 0, 3, 3}, target.bounds());
    EXPECT_EQ(pictureOf(target), Picture{"xy"});
}

TEST(Bitmap, MirrorsAndMixes) {
    const Art source({"ab.", "cde"});
    Bitmap result;
    result.copyMirrored(source, Mirror::leftRight);
    EXPECT_EQ(pictureOf(result), (Picture{".ba", "edc"}));
    result.copyMirrored(source, Mirror::topBottom);
    EXPECT_EQ(pictureOf(result), (Picture{"cde", "ab."}));

    // The images share 2 by 2 pixels and the rectangle drops column 0, so the result shrinks to
    // one column. There a and g, 97 and 103, meet at 100, which is d, and a and k meet at 102,
    // which is f.
    result.mix(Art({"aaa", "aaa"}), Art({"eg", "ik", "zz"}), 128, Rect{1, 0, 9, 9});
    EXPECT_EQ(pictureOf(result), (Picture{"d", "f"})) << "half way, and only where both images have pixels";
}

TEST(Bitmap, RotatesClockwiseAboutTheCentres) {
    const Art source({".a.", "dxb", ".c."});
    Bitmap result(5, 5);
    result.rotate(source, 0);
    EXPECT_EQ(pictureOf(result), (Picture{".....", "..a..", ".dxb.", "..c..", "....."}));

    // The z to the right of the centre must end up below it. The bounds leave some room because
    // the angle is not exact and neighbouring pixels may seep in.
    result.rotate(Art({"...", ".zz", "..."}), std::numbers::pi / 2);
    EXPECT_GT(result.getPixel({2, 3}).a, 240);
    EXPECT_LT(result.getPixel({3, 2}).a, 15);
    EXPECT_LT(result.getPixel({2, 1}).a, 15);

    // The pixel right of the centre samples (1.71, 0.29): weights 80 and 175 across, 184 and 71 down.
    result.rotate(Art({"...", ".z.", "..."}), std::numbers::pi / 4);
    // The z sits in column 1, row 1. Its row weighs 71, of which column 2 takes 175 * 71 / 255 =
    // 48, so z keeps 23 and gives 122 * 23 / 256 = 10.
    EXPECT_EQ(result.pixelAt({3, 2}).r, 'z' * (71 - 175 * 71 / 255) >> 8);
}

TEST(Bitmap, TurnsCoverageIntoColour) {
    Bitmap bitmap(3, 1);
    // Dark means covered: black takes the full colour and white becomes clear. The middle grey of
    // 127 turns into the transparency, which leaves half of the colour, 100 of 200.
    bitmap.setRow(0, std::array{colours::white, Colour{127, 127, 127, 255}, colours::black});
    bitmap.colourFromCoverage({200, 100, 0, 255});
    EXPECT_EQ(bitmap.pixelAt({0, 0}), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(bitmap.pixelAt({1, 0}), (Pixel{0, 50, 100, 127}));
    EXPECT_EQ(bitmap.pixelAt({2, 0}), (Pixel{0, 100, 200, 0}));
}

TEST(Canvas, AppliesClipOriginAndAlphaUntilItsStateIsRestored) {
    Art target({"-----", "-----", "-----"});
    Canvas& canvas = target.getCanvas();
    {
        const Canvas::SavedState saved(canvas);
        canvas.origin = {1, 1};
        // The clip counts from the origin, so it lets through columns 2 and 3 of the target, where
        // b and c land.
        canvas.clip = {1, 0, 3, 9};
        canvas.drawBitmap(Art({"abcd", "e.gh"}), Point{});
        canvas.alpha = 0;
        canvas.drawBitmap(Art({"zzzz"}), Point{});
    }
    // Runs after the restore, so nothing is shifted, clipped or faded. Target column 0 takes
    // source column 1 and mask column 2, and w, 119, becomes 119 * 255 / 256 = 118, which prints
    // as v.
    canvas.drawBitmapMasked(Art({"vwxyz"}), {-1, 0, 9, 1}, {}, Art({"..#.##"}), {1, 0});
    EXPECT_EQ(pictureOf(target), (Picture{"v-xy-", "--bc-", "---g-"})) << "a mask scales by 255 / 256";

    Bitmap faded(1, 1);
    faded.getCanvas().alpha = 128;
    faded.getCanvas().fillRect(faded.bounds(), colours::white);
    EXPECT_EQ(faded.pixelAt({}), (Pixel{128, 128, 128, 126}));
}

TEST(Canvas, StretchesByTilingTheMiddleThirds) {
    const Art source({"abccde", "fghhij", "klmmno", "klmmno", "pqrrst", "uvwwxy"});
    Bitmap target(7, 9);
    // Corners are 2 by 2 and the middle repeats. The five middle rows are tiled as bands of 2, 2
    // and 1. In the last band the ends shrink to one pixel, so its middle tile is lmmn, which
    // gives k, lmmnl, o.
    target.getCanvas().drawStretched(source, source.bounds(), target.bounds());
    EXPECT_EQ(pictureOf(target), (Picture{"abcccde", "fghhhij", "klmmmno", "klmmmno", "klmmmno", "klmmmno", "klmmnlo",
                                          "pqrrrst", "uvwwwxy"}))
        << "the ends of a band are no longer than it is high";

    // Too small for corners of 2, so the ends shrink to one pixel and only the outermost columns
    // survive.
    Bitmap small(2, 3);
    small.getCanvas().drawStretched(source, source.bounds(), small.bounds());
    EXPECT_EQ(pictureOf(small), (Picture{"ae", "fj", "uy"}));
}

TEST(Canvas, FramesLieOutsideAndLinesIncludeBothEnds) {
    Bitmap target(7, 5);
    Canvas& canvas = target.getCanvas();
    // The frame surrounds the 2 by 1 rectangle without touching it. Both lines below run
    // backwards, from 3 to 1 and from 3 to 2, and must still include their two end pixels.
    canvas.drawFrame({1, 1, 3, 2}, Art::ink('f'), 1);
    canvas.drawHorizontalLine(3, 4, 1, Art::ink('h'));
    canvas.drawVerticalLine(6, 3, 2, Art::ink('v'));
    EXPECT_EQ(pictureOf(target), (Picture{"ffff...", "f..f...", "ffff..v", "......v", ".hhh..."}));
}

} // namespace
} // namespace lumaris::gui
