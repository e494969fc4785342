/*
 * Prints the benchmark's headings and rows to standard output in matching columns.
 */
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace lumaris::bench {

inline void printHeading(const std::string& title) {
    std::printf("\n%-52s %8s %-11s %7s\n", title.c_str(), "measured", "", "at most");
}

inline void printRow(const std::string& name, double value, const char* unit, std::optional<double> limit = {}) {
    // The indent of 2 and the width of 50 add up to the heading's 52.
    std::printf("  %-50s %8.2f %-11s", name.c_str(), value, unit);
    // A value equal to its limit still passes.
    if (limit)
        std::printf(" %7.1f%s", *limit, value > *limit ? "  over" : "");
    std::printf("\n");
}

} // namespace lumaris::bench
