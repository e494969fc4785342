#include "bench/Race.h"

#include "bench/Timing.h"
#include "bench/yardstick.hpp"

#include <random>

#include <pmmintrin.h>

namespace lumaris::bench {
namespace {

constexpr int framesPerPass = 32 * blockFrames;
/// A pause at the end of each pass closes the envelopes' gates, so that they never come to rest.
constexpr int pauseFrames = 2 * blockFrames;
/// Long enough for every delay line to be full and every glide to be under way.
constexpr int warmUpPasses = 20;
constexpr int passes = 400;

} // namespace

Race::Race() {
    std::minstd_rand random;
    std::uniform_real_distribution<float> sample(-0.25f, 0.25f);
    for (auto& channel : noise_) {
        channel.resize(framesPerPass);
        std::generate_n(channel.begin(), framesPerPass - pauseFrames, [&] { return sample(random); });
    }

    enter([yardstick = Yardstick(sampleRateHz)](Stereo input, Stereo output) mutable {
        yardstick.process(input.data(), output.data(), blockFrames);
    });
}

int Race::enter(Runner runner) {
    runners_.push_back(std::move(runner));
    bestMs_.push_back(std::numeric_limits<double>::infinity());
    return static_cast<int>(runners_.size()) - 1;
}

void Race::run() {
    _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
    _MM_SET_DENORMALS_ZERO_MODE(_MM_DENORMALS_ZERO_ON);
    for (int pass = -warmUpPasses; pass < passes; ++pass)
        for (std::size_t i = 0; i < runners_.size(); ++i)
            if (const double elapsedMs = millisecondsOf([&] { runPass(runners_[i]); }); pass >= 0)
                bestMs_[i] = std::min(bestMs_[i], elapsedMs);
}

double Race::yardstickNanosecondsPerFrame() const {
    return bestMs_.front() * 1e6 / framesPerPass;
}

void Race::runPass(const Runner& runner) {
    for (int frame = 0; frame < framesPerPass; frame += blockFrames)
        runner({&noise_[0][frame], &noise_[1][frame]}, {output_[0].data(), output_[1].data()});
}

} // namespace lumaris::bench
