#pragma once

#include <string>

// The tapers between a parameter's stored value and the value that the engine uses, with their inverses.

namespace lumaris {

/// 0..1 to 0..1, with most of the travel spent on small values.
float tableCurve14(float value) noexcept;
float tableCurve14Inverse(float value) noexcept;

/// -1..1 to -1..1, fine around the centre.
float signedTableCurve(float value) noexcept;
float signedTableCurveInverse(float value) noexcept;

/// 0..1 to 0..0.98, rising steeply at first.
float clampedTableCurve(float value) noexcept;
float clampedTableCurveInverse(float value) noexcept;

/// A gain of 0 dB at 1 and 36 dB more for each further 1; below 0.1 a straight line to silence.
float gainCurve36dB(float value) noexcept;
float gainCurve36dBInverse(float gain) noexcept;

inline constexpr float silenceDb = -180.0f;

float dbToGain(float db) noexcept;
/// Never below `silenceDb`.
float gainToDb(float gain) noexcept;

float pow2(float exponent) noexcept;
double pow2(double exponent) noexcept;
float log2Value(float value) noexcept;

/// "+3.00", "0.00", "-3.00" or "-INF".
std::string decibelText(float db);

} // namespace lumaris
