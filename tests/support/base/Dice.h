#pragma once

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <random>

namespace lumaris::support {

/// A number that the environment can override, to make a randomised test run longer or differently.
inline int fromEnvironment(const char* name, int usualValue) {
    const char* const text = std::getenv(name);
    return text ? std::atoi(text) : usualValue;
}

/// Chance for a randomised test. It is the same in every run, unless LUMARIS_SEED says otherwise.
class Dice {
public:
    /// Dice of different streams roll differently.
    explicit Dice(unsigned stream = 0) : engine_(fromEnvironment("LUMARIS_SEED", 1) * 1000 + stream) {}

    int below(int count) { return static_cast<int>(engine_() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    double between(double low, double high) { return low + (high - low) * engine_() / std::mt19937::max(); }
    /// Every octave of the range is as likely as any other.
    double inOctaves(double low, double high) { return low * std::pow(high / low, between(0, 1)); }
    /// From 0 to 1, and often exactly at an end.
    float position() { return static_cast<float>(oneIn(5) ? below(2) : between(0, 1)); }
    auto& pick(auto& choices) { return choices[below(static_cast<int>(std::size(choices)))]; }

private:
    std::mt19937 engine_;
};

} // namespace lumaris::support
