#pragma once

#include <cstdint>

namespace lumaris::gui {

/// The alpha or opacity at which nothing shines through.
inline constexpr int fullAlpha = 255;

/// Stretches a level of 0..255 to 0..256, so that a shift can stand in for the division and 255 still means "all".
constexpr int toFactor(int level) {
    return level + (level >> 7);
}

/// `value` times `level` / 255, in the integer arithmetic that all drawing shares.
constexpr int scaleByLevel(int value, int level) {
    return (value * toFactor(level)) >> 8;
}

/// An unpremultiplied colour. The default is fully transparent.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Colour withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }

    friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colours {
inline constexpr Colour transparent{0, 0, 0, 0};
inline constexpr Colour black{0, 0, 0, 255};
inline constexpr Colour white{255, 255, 255, 255};
} // namespace colours

} // namespace lumaris::gui
