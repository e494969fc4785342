#pragma once

#include "audio/maths/Float4.h"

#include <bit>
#include <numbers>

namespace lumaris {

/// The natural logarithm of four positive, normal numbers, to within rounding.
inline Float4 naturalLog(Float4 x) noexcept {
    // x = mantissa * 2^exponent, with the mantissa between sqrt(1/2) and sqrt(2), where the series converges fastest.
    constexpr int mantissaBits = 23;
    constexpr auto smallestMantissa = std::bit_cast<std::int32_t>(std::numbers::sqrt2_v<float> / 2);
    const __m128i bits = _mm_castps_si128(x.native());
    const __m128i exponent = _mm_srai_epi32(_mm_sub_epi32(bits, _mm_set1_epi32(smallestMantissa)), mantissaBits);
    const Float4 mantissa(_mm_castsi128_ps(_mm_sub_epi32(bits, _mm_slli_epi32(exponent, mantissaBits))));

    const Float4 s = (mantissa - 1.0f) / (mantissa + 1.0f);
    const Float4 squared = s * s;
    const Float4 logOfMantissa = s * (2.0f + squared * (2.0f / 3 + squared * (2.0f / 5 + squared * (2.0f / 7))));
    return Float4(_mm_cvtepi32_ps(exponent)) * std::numbers::ln2_v<float> + logOfMantissa;
}

} // namespace lumaris
