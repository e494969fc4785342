#pragma once

#include <cstdint>

#include <emmintrin.h>

namespace lumaris {

/// The outcome of comparing two Float4, lane by lane.
class Mask4 {
public:
    explicit Mask4(__m128 bits) noexcept : bits_(bits) {}

    __m128 bits() const noexcept { return bits_; }
    bool any() const noexcept { return _mm_movemask_ps(bits_) != 0; }
    bool all() const noexcept { return _mm_movemask_ps(bits_) == 0b1111; }

    friend Mask4 operator&(Mask4 a, Mask4 b) noexcept { return Mask4(_mm_and_ps(a.bits_, b.bits_)); }
    friend Mask4 operator|(Mask4 a, Mask4 b) noexcept { return Mask4(_mm_or_ps(a.bits_, b.bits_)); }

private:
    __m128 bits_;
};

/// Four floats computed at once: four consecutive samples, or the same sample of four signals. A plain float converts
/// to four equal lanes, so formulas read as they would for one.
class Float4 {
public:
    static constexpr int lanes = 4;

    Float4() noexcept : lanes_(_mm_setzero_ps()) {}
    Float4(float value) noexcept : lanes_(_mm_set1_ps(value)) {} // NOLINT(*-explicit-constructor)
    Float4(float a, float b, float c, float d) noexcept : lanes_(_mm_setr_ps(a, b, c, d)) {}
    explicit Float4(__m128 native) noexcept : lanes_(native) {}

    static Float4 load(const float* source) noexcept { return Float4(_mm_loadu_ps(source)); }
    void store(float* destination) const noexcept { _mm_storeu_ps(destination, lanes_); }

    __m128 native() const noexcept { return lanes_; }
    float operator[](int lane) const noexcept { return lanes_[lane]; }
    void set(int lane, float value) noexcept { lanes_[lane] = value; }

    friend Float4 operator+(Float4 a, Float4 b) noexcept { return Float4(_mm_add_ps(a.lanes_, b.lanes_)); }
    friend Float4 operator-(Float4 a, Float4 b) noexcept { return Float4(_mm_sub_ps(a.lanes_, b.lanes_)); }
    friend Float4 operator*(Float4 a, Float4 b) noexcept { return Float4(_mm_mul_ps(a.lanes_, b.lanes_)); }
    friend Float4 operator/(Float4 a, Float4 b) noexcept { return Float4(_mm_div_ps(a.lanes_, b.lanes_)); }
    Float4& operator+=(Float4 other) noexcept { return *this = *this + other; }

    friend Mask4 operator<(Float4 a, Float4 b) noexcept { return Mask4(_mm_cmplt_ps(a.lanes_, b.lanes_)); }
    friend Mask4 operator<=(Float4 a, Float4 b) noexcept { return Mask4(_mm_cmple_ps(a.lanes_, b.lanes_)); }
    friend Mask4 operator>(Float4 a, Float4 b) noexcept { return b < a; }
    friend Mask4 operator>=(Float4 a, Float4 b) noexcept { return b <= a; }

    /// Where either is NaN, min and max give b.
    friend Float4 min(Float4 a, Float4 b) noexcept { return Float4(_mm_min_ps(a.lanes_, b.lanes_)); }
    friend Float4 max(Float4 a, Float4 b) noexcept { return Float4(_mm_max_ps(a.lanes_, b.lanes_)); }
    /// NaN becomes the minimum.
    friend Float4 clamp(Float4 x, Float4 minimum, Float4 maximum) noexcept { return min(max(x, minimum), maximum); }
    friend Float4 abs(Float4 x) noexcept { return Float4(_mm_andnot_ps(_mm_set1_ps(-0.0f), x.lanes_)); }
    friend Float4 sqrt(Float4 x) noexcept { return Float4(_mm_sqrt_ps(x.lanes_)); }
    /// Rounds towards zero. Only for values that fit an int.
    friend Float4 trunc(Float4 x) noexcept { return Float4(_mm_cvtepi32_ps(_mm_cvttps_epi32(x.lanes_))); }

private:
    __m128 lanes_;
};

inline Float4 select(Mask4 condition, Float4 ifTrue, Float4 ifFalse) noexcept {
    return Float4(
        _mm_or_ps(_mm_and_ps(condition.bits(), ifTrue.native()), _mm_andnot_ps(condition.bits(), ifFalse.native())));
}

/// Turns four samples of each of four signals into four signals' values at each of four instants, and back.
inline void transpose(Float4& a, Float4& b, Float4& c, Float4& d) noexcept {
    const __m128 abLow = _mm_unpacklo_ps(a.native(), b.native());
    const __m128 cdLow = _mm_unpacklo_ps(c.native(), d.native());
    const __m128 abHigh = _mm_unpackhi_ps(a.native(), b.native());
    const __m128 cdHigh = _mm_unpackhi_ps(c.native(), d.native());
    a = Float4(_mm_movelh_ps(abLow, cdLow));
    b = Float4(_mm_movehl_ps(cdLow, abLow));
    c = Float4(_mm_movelh_ps(abHigh, cdHigh));
    d = Float4(_mm_movehl_ps(cdHigh, abHigh));
}

/// For each lane, the value the given fraction of the way from table[index] to table[index + 1]. The indices are
/// rounded towards zero and must not be negative.
inline Float4 interpolate(const float* table, Float4 index, Float4 fraction) noexcept {
    const auto loadTwoPairs = [table](__m128i indices) {
        const auto both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(indices));
        const __m128 first = _mm_castsi128_ps(_mm_loadu_si64(table + static_cast<std::uint32_t>(both)));
        return _mm_loadh_pi(first, reinterpret_cast<const __m64*>(table + (both >> 32)));
    };
    const __m128i indices = _mm_cvttps_epi32(index.native());
    const __m128 low = loadTwoPairs(indices);
    const __m128 high = loadTwoPairs(_mm_unpackhi_epi64(indices, indices));
    const Float4 left(_mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)));
    const Float4 right(_mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1)));
    return left + (right - left) * fraction;
}

/// Writes formula(inputs...) to the output, four samples at a time. It rounds the count up to whole groups, so all
/// arrays must be padded as graph buffers are. The output may be one of the inputs.
template <typename Formula, typename... Samples>
void mapBlock(float* output, int samples, Formula formula, const Samples*... inputs) noexcept {
    for (int i = 0; i < samples; i += Float4::lanes)
        formula(Float4::load(inputs + i)...).store(output + i);
}

} // namespace lumaris
