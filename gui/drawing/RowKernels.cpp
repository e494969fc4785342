/*
 * Runs each blending formula over rows of premultiplied pixels with SSE2. A shared loop loads four
 * pixels at a time, passes them to a kernel and stores the result. Kernels widen bytes to 16-bit
 * lanes, scale them by factors of 0..256 and narrow them again. Because pixels store transparency
 * rather than alpha, one multiplication of the destination treats colour and transparency alike.
 */
#include "gui/drawing/RowKernels.h"

#include <algorithm>
#include <bit>
#include <emmintrin.h>

namespace lumaris::gui {
namespace {

/// Four pixels as they lie in memory.
using Quad = __m128i;

/// The sixteen bytes of four pixels, widened to 16 bits each so that a byte times a factor of 0..256 fits.
struct Channels {
    __m128i low;
    __m128i high;

    static Channels of(Quad quad) {
        return {_mm_unpacklo_epi8(quad, _mm_setzero_si128()), _mm_unpackhi_epi8(quad, _mm_setzero_si128())};
    }

    static Channels all(int value) {
        const __m128i lanes = _mm_set1_epi16(static_cast<short>(value));
        return {lanes, lanes};
    }

    /// Each pixel's transparency in all four of its channels.
    Channels transparency() const {
        const auto spread = [](__m128i pair) {
            constexpr int fourthLane = _MM_SHUFFLE(3, 3, 3, 3);
            return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pair, fourthLane), fourthLane);
        };
        return {spread(low), spread(high)};
    }

    /// Narrowed to bytes again, saturating at 255.
    Quad packed() const { return _mm_packus_epi16(low, high); }
};

Channels operator+(Channels a, Channels b) {
    return {_mm_add_epi16(a.low, b.low), _mm_add_epi16(a.high, b.high)};
}

Channels operator-(Channels a, Channels b) {
    return {_mm_sub_epi16(a.low, b.low), _mm_sub_epi16(a.high, b.high)};
}

// Keeps the low 16 bits of each product, which is enough: 255 * 256 = 65280 still fits an unsigned
// lane.
Channels operator*(Channels a, Channels b) {
    return {_mm_mullo_epi16(a.low, b.low), _mm_mullo_epi16(a.high, b.high)};
}

// The shift must be logical. An arithmetic one would take 65280 for a negative number and give -1
// instead of 255.
Channels operator>>(Channels a, int bits) {
    return {_mm_srli_epi16(a.low, bits), _mm_srli_epi16(a.high, bits)};
}

Channels factorOf(Channels level) {
    return level + (level >> 7);
}

Channels scaled(Channels value, Channels factor) {
    return (value * factor) >> 8;
}

Quad repeated(Pixel pixel) {
    return _mm_set1_epi32(std::bit_cast<int>(pixel));
}

/// The pixels with their transparency bytes zeroed.
Quad colourOf(Quad quad) {
    return _mm_and_si128(quad, repeated({255, 255, 255, 0}));
}

// The source's transparency is masked out of the sum, as the result's is the product of both. With
// source transparency 127, a destination channel of 200 gives 200 * 127 >> 8 = 99, to which the
// source colour is added. The bytes are added without saturation, so the source must be
// premultiplied.
Quad quadOver(Quad source, Quad destination) {
    const Channels shine = factorOf(Channels::of(source).transparency());
    return _mm_add_epi8(scaled(Channels::of(destination), shine).packed(), colourOf(source));
}

/// Replaces each destination pixel by `kernel(destination, sources...)`. The last few pixels pass through the same
/// kernel singly, so there is one copy of each formula.
template <typename Kernel, typename... Sources>
void transformRow(std::span<Pixel> destination, Kernel kernel, Sources... sources) {
    constexpr std::size_t quadSize = sizeof(Quad) / sizeof(Pixel);
    const auto load = [](const Pixel& first) { return _mm_loadu_si128(reinterpret_cast<const Quad*>(&first)); };

    std::size_t i = 0;
    // Ten pixels make two rounds of four and leave two for the loop below. Loads and stores are
    // unaligned, so a row may start at any pixel.
    for (; i + quadSize <= destination.size(); i += quadSize)
        _mm_storeu_si128(reinterpret_cast<Quad*>(&destination[i]), kernel(load(destination[i]), load(sources[i])...));
    for (; i < destination.size(); ++i) {
        // All four lanes hold the same pixel, so the lowest one alone is the result.
        const Quad result = kernel(repeated(destination[i]), repeated(sources[i])...);
        destination[i] = std::bit_cast<Pixel>(_mm_cvtsi128_si32(result));
    }
}

} // namespace

void blendRowOver(std::span<Pixel> destination, std::span<const Pixel> source) {
    transformRow(
        destination, [](Quad under, Quad top) { return quadOver(top, under); }, source);
}

void blendRowAlpha(std::span<Pixel> destination, std::span<const Pixel> source, int alpha) {
    const Channels fade = Channels::all(toFactor(alpha));
    const Channels fadedAway = Channels::all(256) - fade;
    const auto kernel = [=](Quad under, Quad top) {
        // Fading moves the source towards full transparency. At alpha 0 `shine` is 256 and the
        // destination stays as it is; at 255 it is just the factor of the source's transparency.
        const Channels shine = fadedAway + factorOf(scaled(Channels::of(top).transparency(), fade));
        return (scaled(Channels::of(colourOf(top)), fade) + scaled(Channels::of(under), shine)).packed();
    };
    transformRow(destination, kernel, source);
}

void blendRowMasked(std::span<Pixel> destination, std::span<const Pixel> source, std::span<const Pixel> mask,
                    int alpha) {
    const Channels fade = Channels::all(toFactor(alpha));
    const Channels full = Channels::all(fullAlpha);
    const auto kernel = [=](Quad under, Quad top, Quad stencil) {
        // Only the mask's alpha counts, not its colour. Mask alpha 100 at `alpha` 128 gives 100 *
        // 129 >> 8 = 50; an opaque source then leaves the destination a level of 205.
        const Channels weight = scaled(full - Channels::of(stencil).transparency(), fade);
        const Channels shine = factorOf(full - weight + scaled(weight, factorOf(Channels::of(top).transparency())));
        return (scaled(Channels::of(colourOf(top)), weight) + scaled(Channels::of(under), shine)).packed();
    };
    transformRow(destination, kernel, source, mask);
}

void mixRows(std::span<Pixel> destination, std::span<const Pixel> a, std::span<const Pixel> b, int amount) {
    const Channels weightB = Channels::all(toFactor(amount));
    const Channels weightA = Channels::all(256) - weightB;
    const auto kernel = [=](Quad, Quad first, Quad second) {
        // The weights add up to 256, so the sum of both products stays within 16 bits. Shifting
        // once, after adding, returns equal inputs unchanged.
        return ((Channels::of(first) * weightA + Channels::of(second) * weightB) >> 8).packed();
    };
    transformRow(destination, kernel, a, b);
}

void fillRow(std::span<Pixel> destination, Pixel pixel) {
    const Quad top = repeated(pixel);
    // An opaque pixel hides what is below, so storing it gives the same result as blending.
    if (pixel.transparency == 0)
        transformRow(destination, [top](Quad) { return top; });
    else
        transformRow(destination, [top](Quad under) { return quadOver(top, under); });
}

} // namespace lumaris::gui
