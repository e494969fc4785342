/*
 * Describes a glide by its start, step and length, and finds the present value from the position
 * within it. A new target first catches up with the clock, then starts a glide from the value
 * reached. Rendering writes the glide's samples and then the target; once the whole buffer holds
 * the target, it is reused until something changes.
 */
#include "audio/ramps/ParameterRamp.h"

#include <cmath>
#include <limits>

namespace lumaris {
namespace {

constexpr float slowTimeMs = 150.0f;
constexpr float fastTimeMs = 20.0f;
/// Jumps of this share of the span, or more, take the fast time.
constexpr float largeJump = 0.3f;

} // namespace

ParameterRamp::ParameterRamp(wave::Environment& environment, float value)
    : environment_(environment), buffer_(environment.maximumBlockSize()), start_(value), target_(value),
      minimum_(std::min(value, 0.0f)), maximum_(std::max(value, 1.0f)), span_(maximum_ - minimum_) {}

ParameterRamp::ParameterRamp(const ParameterRamp& other) : ParameterRamp(other.environment_, other.target_) {
    setRange(other.minimum_, other.maximum_, other.span_);
    setWrapPeriod(other.wrapPeriod_);
}

void ParameterRamp::setRange(float minimum, float maximum, float span) noexcept {
    minimum_ = minimum;
    maximum_ = maximum;
    span_ = span > 0.0f ? span : maximum - minimum;
    // The target always lies within the range, so a range that excludes it moves it at once;
    // otherwise a running glide goes on.
    if (clamped(target_) != target_) {
        target_ = clamped(target_);
        jumpToTarget();
    }
}

void ParameterRamp::setTarget(float value, float timeMs) noexcept {
    const float target = clamped(value);
    // The comparison is with the target, not the present value, so repeating a target does not
    // restart its glide.
    if (std::abs(target - target_) <= std::numeric_limits<float>::epsilon())
        return;

    // The position dates from the last stamp and must be current before the start is read from it.
    catchUp();
    start_ = wrapPeriod_ > 0.0f ? nearestStartOnCircle(currentValue(), target) : currentValue();
    target_ = target;

    const float glideMs = timeMs >= 0.0f ? timeMs : automaticTimeMs(std::abs(target - start_));
    constexpr double longestGlide = std::numeric_limits<int>::max();
    // At 48000 Hz, 20 ms makes 960 samples. The cap keeps the conversion defined for huge times,
    // and a length of 0 means the target holds at once.
    length_ = static_cast<std::int64_t>(std::min(double{environment_.sampleRate()} * glideMs * 0.001, longestGlide));
    step_ = length_ > 0 ? (target - start_) / static_cast<float>(length_) : 0.0f;
    position_ = 0;
    stamp_ = environment_.samplePosition();
    bufferHoldsTarget_ = false;
}

void ParameterRamp::jumpToTarget() noexcept {
    position_ = length_ = 0;
    stamp_ = environment_.samplePosition();
    bufferHoldsTarget_ = false;
}

wave::Block ParameterRamp::renderChange(int samples) noexcept {
    const auto glideSamples = static_cast<int>(std::clamp<std::int64_t>(length_ - position_, 0, samples));
    const double first = currentValue();
    const double step = step_;
    float* const output = buffer_.data();
    for (int i = 0; i < glideSamples; ++i)
        output[i] = static_cast<float>(first + step * i);
    // Filling to the buffer's end, not just the block's, lets later blocks of a different length
    // reuse it. A block that still contains glide samples leaves the flag off, so the next one
    // fills the buffer again.
    std::fill(output + glideSamples, output + buffer_.size(), target_);

    bufferHoldsTarget_ = glideSamples == 0;
    skip(samples);
    return buffer_.block(bufferHoldsTarget_);
}

float ParameterRamp::currentValue() const noexcept {
    return isGliding() ? start_ + static_cast<float>(position_) * step_ : target_;
}

float ParameterRamp::clamped(float value) const noexcept {
    // Comparisons with NaN are false, which sends it to the minimum.
    return value > minimum_ ? std::min(value, maximum_) : minimum_;
}

float ParameterRamp::nearestStartOnCircle(float start, float target) const noexcept {
    const auto fraction = [](float x) { return x - std::trunc(x); };
    // With period 1, going from 0.9 to 0.1 gives -0.8 turns, which becomes 0.2. The start is then
    // -0.1, the same point on the circle, and a range beginning at 0 holds it at 0.
    float turns = fraction(fraction(target / wrapPeriod_) - fraction(start / wrapPeriod_));
    if (std::abs(turns) > 0.5f)
        turns -= std::copysign(1.0f, turns);
    return clamped(target - turns * wrapPeriod_);
}

float ParameterRamp::automaticTimeMs(float jump) const noexcept {
    const float share = jump / span_;
    // Negated so that a share that is NaN, as from 0 over a span of 0, also takes the fast time.
    if (!(share < largeJump))
        return fastTimeMs;
    // Falls smoothly from the slow time to the fast one: a share of 0.15 has a smallness of 0.5
    // and takes 20 + 130 * 0.25 = 52.5 ms.
    const float smallness = (largeJump - share) / largeJump;
    return fastTimeMs + (slowTimeMs - fastTimeMs) * smallness * smallness;
}

} // namespace lumaris
