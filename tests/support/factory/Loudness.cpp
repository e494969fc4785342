/*
 * Measures how loud a stereo recording is by filtering both channels, taking the power of
 * overlapping blocks and averaging the blocks that pass two gates. The first gate is fixed. The
 * second depends on the average of what passed the first, so the blocks have to be collected
 * before it can be applied.
 */
#include "tests/support/factory/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace lumaris::support {
namespace {

constexpr int blockFrames = 19200;
constexpr int stepFrames = blockFrames / 4;
constexpr double absoluteGateLufs = -70;
constexpr double relativeGateLu = -10;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        // The coefficients are scaled so that the one for y itself is 1, and the feedback terms
        // are subtracted.
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

/// The squares of the K-weighted signal: a shelf of about +4 dB above 1.5 kHz, then a high-pass at 38 Hz.
std::vector<double> weightedSquares(std::span<const float> samples) {
    Biquad shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
    Biquad highPass{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
    std::vector<double> squares(samples.size());
    std::ranges::transform(samples, squares.begin(), [&](float sample) {
        const double weighted = highPass(shelf(sample));
        return weighted * weighted;
    });
    return squares;
}

double lufs(double meanSquare) {
    // The floor keeps the logarithm finite for digital silence, which comes out near -301 and so
    // fails the absolute gate.
    return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-30));
}

double meanOf(const std::vector<double>& powers) {
    return std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size());
}

} // namespace

double integratedLoudness(std::span<const float> left, std::span<const float> right) {
    const std::vector<double> squaresLeft = weightedSquares(left), squaresRight = weightedSquares(right);
    std::vector<double> blockPowers;
    // Only whole blocks count: 48000 frames give seven, starting at 0 to 28800, and fewer than
    // 19200 give none. The right channel must be at least as long as the left, whose length sets
    // the limit.
    for (std::size_t start = 0; start + blockFrames <= squaresLeft.size(); start += stepFrames) {
        const auto sumOf = [&](const std::vector<double>& squares) {
            return std::accumulate(squares.begin() + start, squares.begin() + start + blockFrames, 0.0);
        };
        // The channels are added, not averaged, so the same signal in both reads about 3 dB higher
        // than in one.
        const double power = (sumOf(squaresLeft) + sumOf(squaresRight)) / blockFrames;
        if (lufs(power) > absoluteGateLufs)
            blockPowers.push_back(power);
    }
    if (blockPowers.empty())
        return absoluteGateLufs;

    const double relativeGateLufs = lufs(meanOf(blockPowers)) + relativeGateLu;
    // Blocks at -20 and -40 LUFS average about -23, which puts the gate at -33 and drops the
    // second. The loudest block is never below the average, so at least one remains.
    std::erase_if(blockPowers, [&](double power) { return lufs(power) <= relativeGateLufs; });
    return lufs(meanOf(blockPowers));
}

} // namespace lumaris::support
