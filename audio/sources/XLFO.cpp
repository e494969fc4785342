/*
 * Renders a cyclic modulation signal from a row of steps, each of which can glide into the next. A
 * block is cut into stretches that lie within one step: renderStep first writes the position
 * within the step for each sample, then shapeStep replaces these positions by output values. The
 * phase is a free-running part, moved by the rate, plus an offset input. The balance sets where
 * the second half of the cycle begins, and step times and the half indicator both depend on the
 * balance in effect.
 */
#include "audio/sources/XLFO.h"

#include "audio/maths/Float4.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <utility>

namespace lumaris {
namespace {

constexpr float epsilon = std::numeric_limits<float>::epsilon();

/// The random values come from a 24-bit Galois shift register.
constexpr std::uint32_t randomRange = 1U << 24;
constexpr std::uint32_t randomTaps = 0x11D872B;
constexpr float smallestRandomChange = 0.2f;

/// At this rate every step glides throughout, however it is set, which keeps fast steps from buzzing.
constexpr float fullGlideRateHz = 5000.0f;
constexpr float fastestVisibleRateHz = 10.0f;
constexpr float shortestVisibleHalfSeconds = 0.0625f;

/// Always in [0, 1); 0 for a number that is not finite.
double fraction(double x) noexcept {
    const double part = x - std::floor(x);
    // For a tiny negative x the subtraction can round up to exactly 1, which would lie outside
    // every step. A NaN fails the comparison and gives 0 as well.
    return part < 1.0 ? part : 0.0;
}

float snapped(float value) noexcept {
    constexpr float intervals = 24.0f;
    // Adding half an interval makes the truncation round to the nearest of 25 levels, 1/12 apart:
    // 0.1 gives 13.7, then 13, then about 0.083.
    const float level = std::trunc(((value + 1.0f) * 0.5f + 0.5f / intervals) * intervals);
    return std::clamp(level, 0.0f, intervals) * (1.0f / intervals) * 2.0f - 1.0f;
}

/// (1 + sin(pi (x - 1/2))) / 2 for x from 0 to 1, as the square of the series of sin(pi x / 2).
Float4 raisedSine(Float4 x) noexcept {
    const Float4 angle = x * (std::numbers::pi_v<float> / 2);
    const Float4 squared = angle * angle;
    Float4 series = -1.0f / 39916800;
    for (const float term : {1.0f / 362880, -1.0f / 5040, 1.0f / 120, -1.0f / 6, 1.0f})
        series = series * squared + term;
    const Float4 sine = angle * series;
    return min(sine * sine, 1.0f);
}

/// How far a step has glided, from 0 to 1, at a position within it.
Float4 glideProgress(XLFO::GlideCurve curve, Float4 glideShare, Float4 position) noexcept {
    // The glide fills the last part of the step: with a share of 0.25, position 0.875 is halfway
    // through it. With a share of 0, positions below 1 give minus infinity, which the clamp turns
    // into 0, so the step holds its value.
    const Float4 x = clamp((position - (1.0f - glideShare)) / glideShare, 0.0f, 1.0f);
    switch (curve) {
    case XLFO::GlideCurve::Sqr: return x * x;
    case XLFO::GlideCurve::Sqrt: return sqrt(x);
    case XLFO::GlideCurve::Sine: return raisedSine(x);
    case XLFO::GlideCurve::Linear: break;
    }
    return x;
}

} // namespace

// The buffers have a group to spare, as shaping works in fours from any sample. Adding 1 to the
// seed keeps the shift register from 0, a state it could never leave.
XLFO::XLFO(wave::Environment& environment)
    : Source(environment, OutputBuffer::none), rateHz(environment, 0.1f, 0.0f, fullGlideRateHz),
      glide(environment, 0.0f, -1.0f, 1.0f), phaseOffset(environment, 0.0f, -100.0f, 100.0f, 1.0f),
      signal_(environment.maximumBlockSize() + wave::samplesPerGroup), glideOffsets_(signal_.size()),
      shortestGlides_(signal_.size()),
      randomState_(static_cast<std::uint32_t>(std::rand()) % randomRange + 1) { // NOLINT(*-mt-unsafe, cert-msc*)
    phaseOffset.ramp().setWrapPeriod(1.0f);
    updateStepTimes();
    setAutoRun(wave::AutoRun::afterFirst);
}

double XLFO::phase() const noexcept {
    return fraction(freePhase_ + lastOffset_);
}

// The phase is set only when the position has moved; with a position that stands still, it runs on
// at the synced rate. Six beats past the origin, a cycle of four beats is at 1.5, which movePhase
// wraps to 0.5.
void XLFO::sync(float tempoBpm, float positionBeats, float cycleBars) noexcept {
    rateHz.ramp().setTarget(syncedRateHz(tempoBpm, cycleBars));
    if (std::abs(positionBeats - lastSyncedBeats_) > epsilon)
        movePhase((double{positionBeats} - originBeats_) / (beatsPerBar * cycleBars));
    lastSyncedBeats_ = positionBeats;
}

void XLFO::retrigger() noexcept {
    movePhase(0.0);
    // Later syncs count from here: after a retrigger at beat 6, beat 7 of a four-beat cycle gives
    // phase 0.25.
    originBeats_ = lastSyncedBeats_;
}

float XLFO::maxStepValue() const noexcept {
    float largest = -1.0f;
    for (int i = 0; i < activeSteps(); ++i)
        largest = std::max(largest, steps[i].value.get());
    return largest;
}

float XLFO::glideValue(float value, float differenceToNext, float glideShare, GlideCurve curve,
                       float position) noexcept {
    return value + differenceToNext * glideProgress(curve, std::max(glideShare, 0.0f), position)[0];
}

wave::Block XLFO::produce(wave::Buffer&, int samples, wave::Mode) noexcept {
    const wave::Block rates = rateHz.pull(samples);
    const wave::Block offsets = phaseOffset.pull(samples);
    std::copy_n(glide.pull(samples).samples, samples, glideOffsets_.data());
    const auto shortestGlide = [](Float4 rate) { return rate * rate * (1.0f / (fullGlideRateHz * fullGlideRateHz)); };
    mapBlock(shortestGlides_.data(), samples, shortestGlide, rates.samples);

    for (int from = 0; from < samples;) {
        const int to = renderStep(rates, offsets, from, samples);
        updateHalfIndicator(to - from);
        from = to;
    }

    const wave::Block output{.samples = signal_.data(),
                             .constant = false,
                             .audioRate = static_cast<float>(activeSteps()) * rates[0] * 0.5f > fastestVisibleRateHz};
    latestFirstSample_.store(output[0], std::memory_order_relaxed);
    latestAudioRate_.store(output.audioRate, std::memory_order_relaxed);
    if (output.audioRate)
        latestMaxStepValue_.store(maxStepValue(), std::memory_order_relaxed);
    return output;
}

/// Renders at least one sample, and goes on until the block or the present stretch ends. Returns where it stopped.
int XLFO::renderStep(wave::Block rates, wave::Block offsets, int from, int samples) noexcept {
    double cyclePhase = phase();
    const int stepIndex = stepAt(cyclePhase);
    const Stretch stretch = stretchAt(stepIndex, cyclePhase);
    const double slope = (stretch.endPosition - stretch.startPosition) / (stretch.endPhase - stretch.startPhase);
    const double secondsPerSample = 1.0 / environment().sampleRate();
    // Taken off below in place of wrapping, so that running past the end of the cycle shows as a
    // phase of 1 or more and ends the stretch.
    const double wholeCycles = std::floor(freePhase_ + lastOffset_);

    double freePhase = freePhase_;
    int to = from;
    // The first sample is rendered without a test, so produce always gets further. Both ends are
    // tested afterwards because a moving offset can also turn the phase back.
    do {
        signal_[to] = static_cast<float>(stretch.startPosition + (cyclePhase - stretch.startPhase) * slope);
        freePhase += rates[to] * secondsPerSample;
        cyclePhase = freePhase + offsets[to] - wholeCycles;
    } while (++to < samples && cyclePhase >= stretch.startPhase && cyclePhase < stretch.endPhase);
    freePhase_ = fraction(freePhase);
    lastOffset_ = offsets[to - 1];

    shapeStep(stepIndex, from, to);
    Step& step = steps[stepIndex];
    // Leaving the step makes it draw a new value on its next visit. The test uses the whole step,
    // as the middle one would otherwise draw again between its two stretches.
    if (step.random.get() && (cyclePhase < step.start_ || cyclePhase >= step.end_))
        step.valid_ = false;
    return to;
}

/// Replaces positions within the step by the output at those positions.
void XLFO::shapeStep(int stepIndex, int from, int to) noexcept {
    // This must come before the next value is read: a random step draws relative to the one before
    // it, and a single random step moves pendingRandomValue_ on as it takes its value.
    const float value = valueOf(stepIndex);
    const float next = activeSteps() > 1 ? valueOf((stepIndex + 1) % activeSteps()) : pendingRandomValue_;
    const float stepGlide = steps[stepIndex].glide.get();
    const GlideCurve curve = steps[stepIndex].glideFunction.get();

    const auto shape = [=](Float4 position, Float4 glideOffset, Float4 shortestGlide) {
        // A step glide of 0.3 with an offset of -0.5 falls below 0 and is raised to the shortest
        // glide, which is 0.01 at 500 Hz.
        const Float4 glideShare = max(min(stepGlide + glideOffset, 1.0f), shortestGlide);
        return value + (next - value) * glideProgress(curve, glideShare, position);
    };
    float* const signal = signal_.data() + from;
    mapBlock(signal, to - from, shape, signal, glideOffsets_.data() + from, shortestGlides_.data() + from);
}

// Entering the second half is reported only if the first lasted long enough, 3000 samples at 48
// kHz; entering the first half ends the report. At fast rates the report thus stays false and
// nothing fires.
void XLFO::updateHalfIndicator(int samplesPassed) noexcept {
    samplesInHalf_ += samplesPassed;
    const bool inSecondHalf = phase() >= balanceInEffect_;
    if (std::exchange(inSecondHalf_, inSecondHalf) == inSecondHalf)
        return;

    const auto halfLength = static_cast<float>(std::exchange(samplesInHalf_, 0));
    const bool report = inSecondHalf && halfLength >= shortestVisibleHalfSeconds * environment().sampleRate();
    if (std::exchange(reportsSecondHalf_, report) != report)
        halfChanged.fire();
}

void XLFO::propertyChanged(const void* /*property*/) {
    // This comes first because the step times are worked out from the balance it puts into effect.
    if (std::abs(balance.get() - balanceInEffect_) > epsilon)
        keepPlaceInHalf();
    updateStepTimes();
}

int XLFO::activeSteps() const noexcept {
    return std::clamp(stepCount.get(), 1, maximumSteps);
}

void XLFO::updateStepTimes() noexcept {
    const int count = activeSteps();
    for (int i = 0; i < count; ++i)
        steps[i].updateTiming(i, count, balanceInEffect_, i == 0 ? 0.0 : steps[i - 1].end_);
}

// Steps are spaced evenly within each half. Four steps with a balance of 0.25 end at 0.125, 0.25,
// 0.625 and 1. The last end is set to exactly 1, so the search in stepAt stops for any phase below
// 1.
void XLFO::Step::updateTiming(int index, int count, double balance, double previousEnd) noexcept {
    const double middle = count / 2.0;
    const double stepsDone = index + 1;
    start_ = previousEnd;
    if (index + 1 >= count)
        end_ = 1.0;
    else if (stepsDone < middle)
        end_ = balance * stepsDone / middle;
    else
        end_ = balance + (1.0 - balance) * (stepsDone - middle) / middle;
}

void XLFO::keepPlaceInHalf() noexcept {
    const double before = std::exchange(balanceInEffect_, balance.get());
    const double after = balanceInEffect_;
    const double oldPhase = phase();
    const double newPhase =
        oldPhase < before ? oldPhase / before * after : (oldPhase - before) / (1.0 - before) * (1.0 - after) + after;
    movePhase(freePhase_ + newPhase - oldPhase);
}

void XLFO::movePhase(double freePhase) noexcept {
    freePhase_ = fraction(freePhase);
    // Set here directly so that updateHalfIndicator doesn't take the jump for a crossing.
    inSecondHalf_ = phase() >= balanceInEffect_;
}

int XLFO::stepAt(double cyclePhase) const noexcept {
    int index = 0;
    while (cyclePhase >= steps[index].end_)
        ++index;
    return index;
}

/// The middle one of an odd number of steps lies half in each half of the cycle, and so has two stretches.
XLFO::Stretch XLFO::stretchAt(int stepIndex, double cyclePhase) const noexcept {
    const Step& step = steps[stepIndex];
    if (2 * stepIndex + 1 != activeSteps())
        return {step.start_, step.end_, 0.0, 1.0};
    if (cyclePhase < balanceInEffect_)
        return {step.start_, balanceInEffect_, 0.0, 0.5};
    return {balanceInEffect_, step.end_, 0.5, 1.0};
}

float XLFO::valueOf(int stepIndex) noexcept {
    Step& step = steps[stepIndex];
    if (!step.valid_) {
        const float value = step.random.get() ? nextRandomStepValue(stepIndex) : step.value.get();
        step.current_ = step.snap.get() ? snapped(value) : value;
        step.valid_ = true;
    }
    return step.current_;
}

float XLFO::nextRandomStepValue(int stepIndex) noexcept {
    const int count = activeSteps();
    // The single step takes the value its last glide was heading for, and the next target is drawn
    // at the same time.
    if (count == 1)
        return std::exchange(pendingRandomValue_, drawAwayFrom(pendingRandomValue_));
    return drawAwayFrom(steps[(stepIndex + count - 1) % count].current_);
}

// The register shifts left, and a bit carried out of the low 24 is cleared by the taps, which
// include it. A draw closer than 0.2 to the previous value is replaced by a move of exactly that
// size: from 0.6 down to 0.4, from 0.1 up to 0.3. Turning at 0.5 keeps the result below 1.
float XLFO::drawAwayFrom(float previous) noexcept {
    randomState_ <<= 1;
    if ((randomState_ & randomRange) != 0)
        randomState_ ^= randomTaps;
    const auto value = static_cast<float>(2.0 * randomState_ / randomRange - 1.0);
    if (std::abs(value - previous) >= smallestRandomChange)
        return value;
    return previous >= 0.5f ? previous - smallestRandomChange : previous + smallestRandomChange;
}

} // namespace lumaris
