#include "audio/sources/EnvelopeFollower.h"

#include "audio/maths/Logarithm.h"

#include <cmath>
#include <numbers>

namespace lumaris {
namespace {

constexpr float shortestTimeSeconds = 0.0005f;
constexpr float longestTimeSeconds = 10.0f;
constexpr float defaultReleaseSeconds = 0.1f;

/// Full scale over the quietest level that is followed: 60 dB, or three powers of ten.
constexpr float rangeAsGain = 1000.0f;
constexpr float rangeAsNaturalLog = 3 * std::numbers::ln10_v<float>;
constexpr double initialLevel = -3.0;
constexpr double negligibleLevel = 1e-18;

Float4 levelOf(Float4 sample) noexcept {
    return naturalLog(max(sample * rangeAsGain, 1.0f)) * (1.0f / rangeAsNaturalLog);
}

/// Moves with the attack coefficient towards a higher target and with the release coefficient towards a lower one.
/// Computing both moves and picking one by size needs no branch on the signal, which would be unpredictable.
double follow(double level, double target, double attack, double release) noexcept {
    const double attacked = level * (1.0 - attack) + target * attack;
    const double released = level * (1.0 - release) + target * release;
    return attack >= release ? std::max(attacked, released) : std::min(attacked, released);
}

} // namespace

double EnvelopeFollower::Coefficient::forLength(float lengthSamples) noexcept {
    if (lengthSamples != lengthSamples_) {
        lengthSamples_ = lengthSamples;
        value_ = 1.0 - std::exp(-std::numbers::ln10 / lengthSamples);
    }
    return value_;
}

EnvelopeFollower::EnvelopeFollower(wave::Environment& environment)
    : Filter(environment, InputPull::always),
      attackSeconds(environment, shortestTimeSeconds, shortestTimeSeconds, longestTimeSeconds),
      releaseSeconds(environment, defaultReleaseSeconds, shortestTimeSeconds, longestTimeSeconds),
      level_(initialLevel) {
    setAutoRun(wave::AutoRun::afterFirst);
}

wave::Block EnvelopeFollower::process(wave::Block input, wave::Buffer& output, int samples, wave::Mode) noexcept {
    const wave::Block attackTimes = attackSeconds.pull(samples);
    const wave::Block releaseTimes = releaseSeconds.pull(samples);
    const float rateHz = environment().sampleRate();
    const int samplesPerSetting = attackTimes.constant && releaseTimes.constant ? samples : 1;

    float* const levels = output.data();
    mapBlock(levels, samples, levelOf, input.samples);

    double level = level_;
    for (int start = 0; start < samples; start += samplesPerSetting) {
        const double attack = attack_.forLength(attackTimes[start] * rateHz);
        const double release = release_.forLength(releaseTimes[start] * rateHz);
        for (int i = start; i < start + samplesPerSetting; ++i) {
            level = follow(level, levels[i], attack, release);
            levels[i] = static_cast<float>(level);
        }
    }
    level_ = std::abs(level) > negligibleLevel ? level : 0.0;

    displayValue_.store(levels[0], std::memory_order_relaxed);
    return output.block();
}

} // namespace lumaris
