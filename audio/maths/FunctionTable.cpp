/*
 * The constructor samples the curve and prepares the scale and offsets with which lookups turn an
 * argument into a table position.
 */
#include "audio/maths/FunctionTable.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace lumaris {

FunctionTable::FunctionTable(int requestedSize, const FunctionTableFunction& function, float from, float to)
    : size_(static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(requestedSize, 2))))),
      minimum_(std::min(from, to)) {
    const float maximum = std::max(from, to);
    const auto intervals = static_cast<float>(size_ - 1);
    const float step = (maximum - minimum_) / intervals;

    points_.reserve(static_cast<std::size_t>(size_) + 1);
    for (int i = 0; i < size_ - 1; ++i)
        points_.push_back(static_cast<float>(function(minimum_ + double{step} * i)));
    // The end is evaluated at the exact maximum, free of the rounding in the steps.
    points_.insert(points_.end(), 2, static_cast<float>(function(maximum)));

    // If both ends are equal, the scale stays 0 and every lookup gives the first point.
    if (step > 0.0f) {
        // Four points from -1 to 1 give an offset of -1.5, split into -1 and -0.5. Positions then
        // run from -1 to 2, and subtracting the whole part gives indices 0 to 3.
        const float offset = intervals * minimum_ / (maximum - minimum_);
        inverseStep_ = 1.0f / step;
        wholeOffset_ = std::trunc(offset);
        fractionalOffset_ = offset - wholeOffset_;
    }
    lastPosition_ = wholeOffset_ + intervals;
}

} // namespace lumaris
