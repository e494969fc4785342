#pragma once

#include "audio/maths/Float4.h"

#include <functional>
#include <vector>

namespace lumaris {

using FunctionTableFunction = std::function<double(double)>;

/// A costly curve, sampled once and then read with linear interpolation. Arguments outside the interval give the value
/// at its nearer end, NaN the one at its start. Any number of threads may read a table.
class FunctionTable {
public:
    /// Samples the function at evenly spaced points, ends included. The size is raised to a power of two, at least 2.
    FunctionTable(int requestedSize, const FunctionTableFunction& function, float from, float to);

    int size() const noexcept { return size_; }
    float minimum() const noexcept { return minimum_; }
    /// Points per unit of the argument.
    float inverseStep() const noexcept { return inverseStep_; }
    /// size() points, and a copy of the last so that interpolation needs no test for the end.
    const float* points() const noexcept { return points_.data(); }

    Float4 lookup(Float4 x) const noexcept { return lookupScaled(x * inverseStep_); }

    /// For an argument already multiplied by inverseStep().
    Float4 lookupScaled(Float4 scaledX) const noexcept {
        // Keeping the whole part of the offset out of the position leaves all its precision to the fraction.
        const Float4 position = clamp(scaledX - fractionalOffset_, wholeOffset_, lastPosition_);
        const Float4 index = position - wholeOffset_;
        return interpolate(points(), index, position - (trunc(index) + wholeOffset_));
    }

private:
    int size_;
    float minimum_;
    float inverseStep_ = 0.0f;
    Float4 wholeOffset_;
    Float4 fractionalOffset_;
    Float4 lastPosition_;
    std::vector<float> points_;
};

} // namespace lumaris
