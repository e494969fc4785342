#pragma once

#include "audio/maths/Float4.h"

#include <array>

namespace lumaris {

class FunctionTable;

/// The balance law: a pan, -1 to 1, towards one side lowers the other and leaves that side at the full level.
inline Float4 balancedLeft(Float4 level, Float4 pan) noexcept {
    return level - max(pan, 0.0f) * level;
}

inline Float4 balancedRight(Float4 level, Float4 pan) noexcept {
    return level + min(pan, 0.0f) * level;
}

// These round the sample count up to whole groups of four, and so need arrays padded as graph buffers are.

void multiplyBlock(const float* a, const float* b, float* output, int samples) noexcept;
void levelPanBlock(const float* level, const float* pan, float* left, float* right, int samples) noexcept;

/// Gathers four signals into frames, each holding one instant of all four.
void interleave(const std::array<const float*, Float4::lanes>& signals, Float4* frames, int samples) noexcept;
void deinterleave(const Float4* frames, const std::array<float*, Float4::lanes>& signals, int samples) noexcept;

// These touch exactly as many samples as they are given.

/// Copies, with 0 in place of NaN and infinity.
void copyFiniteBlock(const float* input, float* output, int samples) noexcept;

/// Copies, clamped to plus and minus the limit and with 0 in place of NaN.
void copyLimitedBlock(const float* input, float* output, int samples, float limit) noexcept;

/// Beyond this magnitude a recursive filter counts as having blown up.
inline constexpr float runawayLevel = 1e20f;

/// Whether any sample is NaN or beyond runawayLevel.
bool hasRunAway(const float* input, int samples) noexcept;

/// Walks through the table from the position, a step a sample, writing value * scale + offset; past the table's end it
/// holds the last value. Updates the position and returns whether the end was reached.
bool readTableSegment(const FunctionTable& table, float& position, float step, float* output, int samples, float scale,
                      float offset) noexcept;

} // namespace lumaris
