/*
 * Runs the functions that blend whole rows of pixels and compares each byte with a plain integer
 * formula. The rows are random, as are the start and length of the stretch to be changed, and each
 * level from 0 to 255 is tried on each function. Pixels outside the stretch are compared too, so
 * writing too far is noticed. The random numbers have a fixed seed, which makes a failure
 * repeatable.
 */
#include "gui/drawing/RowKernels.h"

#include <array>
#include <bit>
#include <gtest/gtest.h>
#include <random>

namespace lumaris::gui {
namespace {

using Bytes = std::array<std::uint8_t, 4>;
using Row = std::array<Pixel, 23>;
// Index of the transparency byte, which follows the three colours.
constexpr std::size_t fourth = 3;

/// One byte of each pixel that goes into a result, and the transparencies of the source and the other input.
struct Inputs {
    // The colour equals the source for the three colour bytes and is 0 for the transparency.
    // Adding 0 there leaves just the scaled transparency from below.
    int under, source, colour, other, sourceClear, otherClear, level;
};

// Wraps instead of clamping. Random pixels may hold more colour than their transparency allows, so
// the sum can pass 255.
int blendedOver(Inputs in) {
    return (scaleByLevel(in.under, in.sourceClear) + in.colour) % 256;
}

int blendedWithAlpha(Inputs in) {
    const int fade = toFactor(in.level);
    // What the row below keeps, in 256ths: the part the fade leaves out, plus the part that shows
    // through the faded source.
    const int shine = 256 - fade + toFactor(fade * in.sourceClear >> 8);
    return std::min(255, (in.colour * fade >> 8) + (in.under * shine >> 8));
}

int blendedThroughMask(Inputs in) {
    // The mask counts only through its opacity, not its colours. A full weight is 255 and is
    // divided by 256, so even a solid mask loses a little: 119 becomes 118.
    const int weight = scaleByLevel(255 - in.otherClear, in.level);
    const int shine = 255 - weight + scaleByLevel(weight, in.sourceClear);
    return std::min(255, (in.colour * weight >> 8) + scaleByLevel(in.under, shine));
}

int mixed(Inputs in) {
    // The two factors add up to 256, so no clamping is needed. It uses the source, not the colour,
    // because transparency is mixed like the other bytes.
    return (in.source * (256 - toFactor(in.level)) + in.other * toFactor(in.level)) >> 8;
}

TEST(RowKernels, MatchTheirIntegerFormulasAtEveryLevelLengthAndAlignment) {
    using Target = std::span<Pixel>;
    using Source = std::span<const Pixel>;
    // The lambdas bring functions with fewer parameters to one common signature; the masked and
    // mixing functions already have it.
    const struct {
        const char* name;
        void (*kernel)(Target, Source, Source, int);
        int (*formula)(Inputs);
    } cases[] = {
        {"over", [](Target row, Source source, Source, int) { blendRowOver(row, source); }, blendedOver},
        {"alpha", [](Target row, Source source, Source, int level) { blendRowAlpha(row, source, level); },
         blendedWithAlpha},
        {"masked", blendRowMasked, blendedThroughMask},
        {"mix", mixRows, mixed},
    };

    std::mt19937 random(1);
    const auto randomRow = [&] {
        Row row;
        for (Pixel& pixel : row)
            pixel = std::bit_cast<Pixel>(static_cast<std::uint32_t>(random()));
        // Makes sure that a fully opaque and a fully clear pixel turn up, which random bytes
        // seldom give. The second may land on pixel 5 and replace the first.
        row[5].transparency = 0;
        row[random() % row.size()].transparency = 255;
        return row;
    };

    for (const auto& c : cases)
        for (int level = 0; level <= 255; ++level) {
            const Row before = randomRow(), source = randomRow(), other = randomRow();
            // The stretch ends at pixel 22 at the latest, 3 + 19, so one of the 23 is left over
            // behind it. A count of 0 must change nothing.
            const std::size_t first = random() % 4, count = random() % 20;
            Row row = before;
            // The inputs run on to the end of their rows, so the length has to come from the
            // target.
            c.kernel(Target(row).subspan(first, count), Source(source).subspan(first), Source(other).subspan(first),
                     level);

            for (std::size_t i = 0; i < row.size(); ++i) {
                auto expected = std::bit_cast<Bytes>(before[i]);
                const auto s = std::bit_cast<Bytes>(source[i]), o = std::bit_cast<Bytes>(other[i]);
                if (i >= first && i < first + count)
                    for (std::size_t k = 0; k < expected.size(); ++k)
                        expected[k] = static_cast<std::uint8_t>(
                            c.formula({expected[k], s[k], k == fourth ? 0 : s[k], o[k], s[fourth], o[fourth], level}));
                ASSERT_EQ(std::bit_cast<Bytes>(row[i]), expected) << c.name << ", level " << level << ", pixel " << i;
            }
        }
}

} // namespace
} // namespace lumaris::gui
