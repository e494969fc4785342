#pragma once

#include "gui/drawing/Colour.h"

namespace lumaris::gui {

/// The one pixel format: premultiplied colour in the byte order that the screen takes, then 255 minus alpha.
/// Storing transparency makes compositing one multiply and one add (see `over`).
struct Pixel {
    std::uint8_t b;
    std::uint8_t g;
    std::uint8_t r;
    std::uint8_t transparency;

    static constexpr Pixel fromInts(int blue, int green, int red, int clearness) {
        return {static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(red),
                static_cast<std::uint8_t>(clearness)};
    }

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

constexpr Pixel toNative(Colour colour) {
    return Pixel::fromInts(scaleByLevel(colour.b, colour.a), scaleByLevel(colour.g, colour.a),
                           scaleByLevel(colour.r, colour.a), fullAlpha - colour.a);
}

constexpr Colour fromNative(Pixel pixel) {
    const int alpha = fullAlpha - pixel.transparency;
    const auto unpremultiply = [alpha](int value) {
        const int plain = alpha == 0 ? value : value * fullAlpha / alpha;
        // Rounding in a blend can leave a channel a level above its alpha.
        return static_cast<std::uint8_t>(plain < fullAlpha ? plain : fullAlpha);
    };
    return {unpremultiply(pixel.r), unpremultiply(pixel.g), unpremultiply(pixel.b), static_cast<std::uint8_t>(alpha)};
}

/// `source` composited onto `destination`.
constexpr Pixel over(Pixel source, Pixel destination) {
    const int shine = source.transparency;
    return Pixel::fromInts(scaleByLevel(destination.b, shine) + source.b, scaleByLevel(destination.g, shine) + source.g,
                           scaleByLevel(destination.r, shine) + source.r,
                           scaleByLevel(destination.transparency, shine));
}

/// `pixel` as it looks when it covers only `coverage` / 255 of its square.
constexpr Pixel withCoverage(Pixel pixel, int coverage) {
    return Pixel::fromInts(scaleByLevel(pixel.b, coverage), scaleByLevel(pixel.g, coverage),
                           scaleByLevel(pixel.r, coverage),
                           fullAlpha - coverage + scaleByLevel(pixel.transparency, coverage));
}

} // namespace lumaris::gui
