#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumaris {

/// A critically damped two-pole low-pass, which follows a step without overshoot:
///     value += c * velocity;  velocity += c * (target - 2 * velocity - value)
/// The second line is expanded to use the old value, so that the two can be computed side by side.
template <typename Sample>
struct TwoPoleSmoothing {
    explicit TwoPoleSmoothing(Sample c) noexcept : coefficient(c), retention(Sample(1) - c * (Sample(2) + c)) {}

    Sample next(Sample target) noexcept {
        const Sample pull = coefficient * (target - value);
        value += coefficient * velocity;
        velocity = retention * velocity + pull;
        return value;
    }

    Sample coefficient;
    Sample retention;
    Sample value{};
    Sample velocity{};
};

inline float twoPoleCoefficient(float cutoffHz, float sampleRateHz) noexcept {
    constexpr double largestCoefficient = 0.95;
    const double angle = std::numbers::pi * std::min(double{cutoffHz} / sampleRateHz, 1.0);
    return static_cast<float>(std::min(2.0 * std::sin(angle), largestCoefficient));
}

} // namespace lumaris
