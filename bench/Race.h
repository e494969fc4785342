#pragma once

#include <array>
#include <functional>
#include <vector>

namespace lumaris::bench {

inline constexpr float sampleRateHz = 48000.0f;
inline constexpr int blockFrames = 512;

using Stereo = std::array<float*, 2>;
/// Processes one block.
using Runner = std::function<void(Stereo input, Stereo output)>;

/// Times stereo processors on white noise against the yardstick. They take turns in short passes, so that all of them
/// meet the same machine, and the best pass of each counts.
class Race {
public:
    Race();

    /// Returns the runner's number.
    int enter(Runner runner);
    void run();

    double yardsticks(int runner) const { return bestMs_[runner] / bestMs_.front(); }
    double yardstickNanosecondsPerFrame() const;

private:
    void runPass(const Runner& runner);

    std::array<std::vector<float>, 2> noise_;
    std::array<std::array<float, blockFrames>, 2> output_{};
    std::vector<Runner> runners_;
    std::vector<double> bestMs_;
};

} // namespace lumaris::bench
