/*
 * Block operations shared by the audio code, mostly run four samples at a time through Float4.
 * Those that must not touch samples past the count finish the remainder one by one, while the rest
 * rely on padding. The table reader goes sample by sample, because it has to stop where the table
 * ends.
 */
#include "audio/maths/Kernels.h"

#include "audio/maths/FunctionTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumaris {
namespace {

template <typename Formula>
void mapExactly(const float* input, float* output, int samples, Formula formula) noexcept {
    // Of 10 samples, 8 go through in groups. The other 2 are each spread over four lanes and read
    // back from the first, so the same formula serves both.
    const int inWholeGroups = samples - samples % Float4::lanes;
    mapBlock(output, inWholeGroups, formula, input);
    for (int i = inWholeGroups; i < samples; ++i)
        output[i] = formula(input[i])[0];
}

} // namespace

void multiplyBlock(const float* a, const float* b, float* output, int samples) noexcept {
    mapBlock(
        output, samples, [](Float4 x, Float4 y) { return x * y; }, a, b);
}

void levelPanBlock(const float* level, const float* pan, float* left, float* right, int samples) noexcept {
    for (int i = 0; i < samples; i += Float4::lanes) {
        // Both inputs are loaded before either output is stored, so an output may be one of the
        // inputs. A level of 1 with a pan of 0.5 gives 0.5 on the left and 1 on the right.
        const Float4 full = Float4::load(level + i);
        const Float4 balance = Float4::load(pan + i);
        balancedLeft(full, balance).store(left + i);
        balancedRight(full, balance).store(right + i);
    }
}

void interleave(const std::array<const float*, Float4::lanes>& signals, Float4* frames, int samples) noexcept {
    const auto [first, second, third, fourth] = signals;
    for (int i = 0; i < samples; i += Float4::lanes) {
        Float4 a = Float4::load(first + i);
        Float4 b = Float4::load(second + i);
        Float4 c = Float4::load(third + i);
        Float4 d = Float4::load(fourth + i);
        transpose(a, b, c, d);
        // After the transpose, a holds sample i of all four signals and d holds sample i + 3. Five
        // samples fill eight frames, so the frames need room for whole groups.
        frames[i] = a;
        frames[i + 1] = b;
        frames[i + 2] = c;
        frames[i + 3] = d;
    }
}

void deinterleave(const Float4* frames, const std::array<float*, Float4::lanes>& signals, int samples) noexcept {
    const auto [first, second, third, fourth] = signals;
    for (int i = 0; i < samples; i += Float4::lanes) {
        Float4 a = frames[i];
        Float4 b = frames[i + 1];
        Float4 c = frames[i + 2];
        Float4 d = frames[i + 3];
        // Transposing is its own inverse, so the same call undoes the interleaving.
        transpose(a, b, c, d);
        a.store(first + i);
        b.store(second + i);
        c.store(third + i);
        d.store(fourth + i);
    }
}

void copyFiniteBlock(const float* input, float* output, int samples) noexcept {
    mapExactly(input, output, samples,
               [](Float4 x) { return select(abs(x) <= std::numeric_limits<float>::max(), x, 0.0f); });
}

void copyLimitedBlock(const float* input, float* output, int samples, float limit) noexcept {
    mapExactly(input, output, samples, [limit](Float4 x) {
        // False only for NaN, which the clamp alone would turn into -limit. Infinity passes this
        // test and is clamped.
        const Mask4 isNumber = abs(x) >= 0.0f;
        return select(isNumber, clamp(x, -limit, limit), 0.0f);
    });
}

bool hasRunAway(const float* input, int samples) noexcept {
    int i = 0;
    // The negated test also catches NaN. Up to three samples remain for the scalar check, which
    // goes on from the same i.
    for (; i + Float4::lanes <= samples; i += Float4::lanes)
        if (!(abs(Float4::load(input + i)) <= runawayLevel).all())
            return true;
    return !std::all_of(input + i, input + samples, [](float x) { return std::abs(x) <= runawayLevel; });
}

bool readTableSegment(const FunctionTable& table, float& position, float step, float* output, int samples, float scale,
                      float offset) noexcept {
    const float* const points = table.points();
    const int lastIndex = table.size() - 1;
    const double pointsPerUnit = table.inverseStep();
    const double increment = pointsPerUnit * step;
    // The walk is counted in table points, in double so that small steps add up accurately. The
    // position must not lie below the table's minimum, nor the step be negative, as the index
    // would then fall before the first point.
    double point = (double{position} - table.minimum()) * pointsPerUnit;

    int i = 0;
    // In a table of four points from 0 to 3, starting at 2 with a step of 0.5, two samples are
    // interpolated at 2 and 2.5. The walk then stands at the last point, whose value fills the
    // rest.
    for (; i < samples && point < lastIndex; ++i, point += increment) {
        const int index = static_cast<int>(point);
        const auto fraction = static_cast<float>(point - index);
        output[i] = (points[index] + (points[index + 1] - points[index]) * fraction) * scale + offset;
    }
    std::fill(output + i, output + samples, points[lastIndex] * scale + offset);

    // Also true when the end is reached just after the last sample written. The position is then
    // set to the table's end rather than beyond it.
    const bool reachedEnd = !(point < lastIndex);
    position = static_cast<float>((reachedEnd ? lastIndex : point) / pointsPerUnit + table.minimum());
    return reachedEnd;
}

} // namespace lumaris
