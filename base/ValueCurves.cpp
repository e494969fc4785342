#include "base/ValueCurves.h"

#include "base/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

namespace lumaris {

namespace {

constexpr float slowStartX[] = {0, 0.15f, 0.2f, 0.33f, 0.4f, 0.5f, 0.6f, 0.68f, 0.75f, 0.85f, 0.9f, 0.95f, 0.98f, 1};
constexpr float slowStartY[] = {0,     0.02f, 0.03f, 0.05f, 0.07f, 0.1f,  0.13f,
                                0.17f, 0.22f, 0.35f, 0.46f, 0.66f, 0.82f, 1};

constexpr float fineCentreX[] = {0, 0.1f, 0.25f, 0.5f, 0.7f, 0.9f, 1};
constexpr float fineCentreY[] = {0, 0.002f, 0.05f, 0.16f, 0.36f, 0.91f, 1};

constexpr float fastStartX[] = {0, 0.001f, 0.007f, 0.03f, 0.1f, 0.3f, 0.5f, 1};
constexpr float fastStartY[] = {0, 0.2f, 0.5f, 0.7f, 0.8f, 0.9f, 0.95f, 0.98f};

constexpr double nepersPerDb = 0.11512925465;
constexpr double gainCurveRangeDb = 36;
constexpr float gainCurveKnee = 0.1f;
constexpr float gainAtKnee = 0.023988329f;

float interpolate(std::span<const float> from, std::span<const float> to, float value) {
    if (!(value > from.front()))
        return to.front();
    if (value >= from.back())
        return to.back();
    const auto upper = static_cast<std::size_t>(std::ranges::lower_bound(from, value) - from.begin());
    return std::lerp(to[upper - 1], to[upper], (value - from[upper - 1]) / (from[upper] - from[upper - 1]));
}

float interpolateMirrored(std::span<const float> from, std::span<const float> to, float value) {
    const float magnitude = interpolate(from, to, std::abs(value));
    return value < 0 ? -magnitude : magnitude;
}

} // namespace

float tableCurve14(float value) noexcept {
    return interpolate(slowStartX, slowStartY, value);
}

float tableCurve14Inverse(float value) noexcept {
    return interpolate(slowStartY, slowStartX, value);
}

float signedTableCurve(float value) noexcept {
    return interpolateMirrored(fineCentreX, fineCentreY, value);
}

float signedTableCurveInverse(float value) noexcept {
    return interpolateMirrored(fineCentreY, fineCentreX, value);
}

float clampedTableCurve(float value) noexcept {
    return interpolate(fastStartX, fastStartY, value);
}

float clampedTableCurveInverse(float value) noexcept {
    return interpolate(fastStartY, fastStartX, value);
}

float gainCurve36dB(float value) noexcept {
    if (value > gainCurveKnee)
        return static_cast<float>(std::exp((value - 1.0) * gainCurveRangeDb * nepersPerDb));
    return value / gainCurveKnee * gainAtKnee;
}

float gainCurve36dBInverse(float gain) noexcept {
    if (gain > gainAtKnee)
        return static_cast<float>(gainToDb(gain) / gainCurveRangeDb + 1);
    return gain * gainCurveKnee / gainAtKnee;
}

float dbToGain(float db) noexcept {
    return static_cast<float>(std::exp(db * nepersPerDb));
}

float gainToDb(float gain) noexcept {
    return gain > 1e-10f ? std::max(20 * std::log10(gain), silenceDb) : silenceDb;
}

float pow2(float exponent) noexcept {
    return std::exp2(exponent);
}

double pow2(double exponent) noexcept {
    return std::exp2(exponent);
}

float log2Value(float value) noexcept {
    return static_cast<float>(std::log(double{value}) / std::numbers::ln2);
}

std::string decibelText(float db) {
    constexpr float quietestShownDb = -179.9f;
    if (std::abs(db) <= std::numeric_limits<float>::epsilon())
        return "0.00";
    return db > quietestShownDb ? formatFloat(db, "%+.2f") : "-INF";
}

} // namespace lumaris
