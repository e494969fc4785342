#pragma once

#include <algorithm>
#include <chrono>
#include <limits>

namespace lumaris::bench {

template <typename Action>
double millisecondsOf(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The smallest of many measurements: whatever else the machine does can only add to one.
template <typename Measure>
double bestOf(int passes, Measure&& measure) {
    double best = std::numeric_limits<double>::infinity();
    for (int pass = 0; pass < passes; ++pass)
        best = std::min(best, measure());
    return best;
}

} // namespace lumaris::bench
