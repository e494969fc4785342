/*
 * Renders a gated envelope block by block, reading the shapes of its stages from shared tables. A
 * block first acts on a waiting gate request, then goes through its samples in runs that end at
 * trigger events and wherever the inputs are due to be read again. Each run is shared out among
 * delay, attack, sustain and release, where sustain also covers the decay. Phases, levels and
 * remaining sample counts carry over, so a stage can span many runs and blocks. A skipped cycle
 * uses up the same counts but writes no samples.
 */
#include "audio/sources/EnvelopeGenerator.h"

#include "audio/levels/Trigger.h"
#include "audio/maths/Kernels.h"

#include <cmath>
#include <limits>
#include <utility>

namespace lumaris {
namespace {

constexpr float epsilon = std::numeric_limits<float>::epsilon();
constexpr float longestStageSeconds = 100.0f;
constexpr int curvePoints = 4096;
constexpr int samplesPerUpdate = 64;
constexpr float noticeIntervalSeconds = 0.1f;

constexpr int roundDownToGroup(int samples) noexcept {
    return samples - samples % wave::samplesPerGroup;
}

/// Takes on the new value and returns true if it really differs.
bool adopt(float& value, float newValue) noexcept {
    // The comparison is with the value last adopted, so a slow drift gets through once it adds up
    // to more than epsilon. A NaN compares false and leaves the old value.
    const bool differs = std::abs(newValue - value) > epsilon;
    if (differs)
        value = newValue;
    return differs;
}

/// Takes up to `wanted` out of `available`.
int take(int& available, int wanted) noexcept {
    const int taken = std::min(available, wanted);
    available -= taken;
    return taken;
}

} // namespace

struct EnvelopeGenerator::DefaultUpCurve {
    double operator()(double x) const { return x; }
};

struct EnvelopeGenerator::DefaultDownCurve {
    double operator()(double x) const { return 1.0 - x; }
};

EnvelopeGenerator::CurveTable::CurveTable() : CurveTable(DefaultUpCurve{}, DefaultDownCurve{}) {}

EnvelopeGenerator::CurveTable::CurveTable(const FunctionTableFunction& risingCurve,
                                          const FunctionTableFunction& fallingCurve)
    : rising(curvePoints, risingCurve, 0.0f, 1.0f), falling(curvePoints, fallingCurve, 0.0f, 1.0f) {}

EnvelopeGenerator::EnvelopeGenerator(wave::Environment& environment, const CurveTable& curves, RunMode runMode)
    : Source(environment), holdSeconds(environment, 0.0f, 0.0f, longestStageSeconds),
      delaySeconds(environment, 0.0f, 0.0f, longestStageSeconds),
      attackSeconds(environment, shortestStageSeconds, shortestStageSeconds, longestStageSeconds),
      decaySeconds(environment, shortestStageSeconds, shortestStageSeconds, longestStageSeconds),
      sustainLevel(environment, 1.0f),
      releaseSeconds(environment, shortestStageSeconds, shortestStageSeconds, longestStageSeconds), curves_(curves),
      runMode_(runMode) {
    registerForReset();
    setAutoRun(wave::AutoRun::afterFirst);
}

// Drops a waiting gate request but leaves the state alone: takeParts sees the closed gate and
// moves on to the hold and the release. With the counter at 0, the next run that has inputs reads
// them first, so both stages start with fresh times.
void EnvelopeGenerator::gateOff() noexcept {
    gateOnPending_ = false;
    gateOpen_ = false;
    samplesUntilUpdate_ = 0;
}

void EnvelopeGenerator::reset() noexcept {
    gateOff();
    state_ = State::idle;
    // A release phase above 0 tells takeParts that no hold is left, so an idle envelope spends all
    // its samples in the release, which writes zeros.
    releasePhase_ = 1.0f;
    level_ = 0.0f;
    samplesHeld_ = 0;
}

wave::Block EnvelopeGenerator::produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept {
    if (state_ == State::justFinished)
        state_ = State::idle;

    Cycle cycle{std::nullopt, output.data(), mode};
    if (mode != wave::Mode::advanceOnly || (runMode_ != RunMode::skip && !isSilent()))
        cycle.inputs = pullInputs(samples);

    if (gateOnPending_) {
        // The inputs are read before the gate opens because gateOn turns the stage times into
        // sample counts.
        if (cycle.inputs)
            updateParameters(*cycle.inputs, 0);
        gateOn();
    }

    if (trigger_ != nullptr && trigger_->enabled.get())
        renderWithTrigger(cycle, samples);
    else
        renderWithUpdates(cycle, 0, samples);

    displayValue_.store(level_, std::memory_order_relaxed);
    return output.block();
}

EnvelopeGenerator::PerStage<wave::Block> EnvelopeGenerator::pullInputs(int samples) noexcept {
    return {holdSeconds.pull(samples),  delaySeconds.pull(samples), attackSeconds.pull(samples),
            decaySeconds.pull(samples), sustainLevel.pull(samples), releaseSeconds.pull(samples)};
}

// The events must come in rising order of offset, as each run starts where the last one ended. Two
// events in the same group leave an empty run between them, and both still act in turn.
void EnvelopeGenerator::renderWithTrigger(const Cycle& cycle, int samples) noexcept {
    const bool gateWasOpen = gateOpen_;
    int rendered = 0;
    for (const Trigger::Event& event : trigger_->process(samples)) {
        const int offset = roundDownToGroup(event.offset);
        renderWithUpdates(cycle, std::exchange(rendered, offset), offset);
        if (event.opened)
            gateOn();
        else
            gateOff();
    }
    renderWithUpdates(cycle, rendered, samples);
    notifyOfGate(samples, gateOpen_ != gateWasOpen);
}

// With 16 samples left on the counter, a run of 96 splits into 16, 64 and 16, and 48 stay on the
// counter for the next run. Without inputs, the run goes through in one piece with the old values.
void EnvelopeGenerator::renderWithUpdates(const Cycle& cycle, int from, int to) noexcept {
    while (from < to) {
        int piece = to - from;
        if (cycle.inputs) {
            if (samplesUntilUpdate_ == 0)
                updateParameters(*cycle.inputs, from);
            piece = take(samplesUntilUpdate_, piece);
        }
        renderSegments(cycle.output + from, piece, cycle.mode);
        from += piece;
    }
}

// The sample count runs on between notices, so a change after a quiet spell is reported in its own
// block, while one that comes too soon stays pending. At 48 kHz the gap is 4800 samples.
void EnvelopeGenerator::notifyOfGate(int samples, bool gateHasChanged) noexcept {
    samplesSinceNotice_ += samples;
    noticePending_ = noticePending_ || gateHasChanged;
    if (noticePending_ &&
        static_cast<float>(samplesSinceNotice_) >= noticeIntervalSeconds * environment().sampleRate()) {
        samplesSinceNotice_ = 0;
        noticePending_ = false;
        gateChanged.fire();
    }
}

void EnvelopeGenerator::gateOn() noexcept {
    state_ = State::running;
    gateOpen_ = true;
    gateOnPending_ = false;
    // Starting from the present level avoids a jump on a retrigger, and lets a gate that closes
    // during the delay release from there.
    attackStartLevel_ = releaseStartLevel_ = level_;
    decaySpan_ = std::max(1.0f - values_.sustain - epsilon, 0.0f);
    delayLeft_ = delayLength_ = wave::roundUpToGroup(toSamples(values_.delay));
    attackLeft_ = wave::roundUpToGroup(toSamples(values_.attack));
    holdLength_ = toSamples(values_.hold);
    samplesHeld_ = 0;
    attackPhase_ = decayPhase_ = releasePhase_ = 0.0f;
}

void EnvelopeGenerator::updateParameters(const PerStage<wave::Block>& inputs, int sample) noexcept {
    if (adopt(values_.delay, inputs.delay[sample]) && delayLeft_ > 0)
        retimeDelay();
    // The share of the attack still to come is kept: at phase 0.25, a new time of 2 s at 48 kHz
    // leaves 0.75 * 96000 = 72000 samples before rounding.
    if (adopt(values_.attack, inputs.attack[sample]) && attackLeft_ > 0)
        attackLeft_ = roundDownToGroup(toSamples((1.0f - attackPhase_) * values_.attack));

    const bool decayChanged = adopt(values_.decay, inputs.decay[sample]);
    const bool sustainChanged = adopt(values_.sustain, inputs.sustain[sample]);
    if (decayChanged || sustainChanged)
        restartDecay();

    if (adopt(values_.release, inputs.release[sample]) && state_ == State::running) {
        releasePhase_ = 0.0f;
        releaseStartLevel_ = level_;
    }
    if (adopt(values_.hold, inputs.hold[sample]))
        holdLength_ = toSamples(values_.hold);
    samplesUntilUpdate_ = samplesPerUpdate;
}

void EnvelopeGenerator::retimeDelay() noexcept {
    const int elapsed = delayLength_ - delayLeft_;
    delayLength_ = wave::roundUpToGroup(toSamples(values_.delay));
    delayLeft_ = std::max(delayLength_ - elapsed, 0);
}

// While attack samples are left, the decay is still to come and will start at full level.
// Otherwise it starts again from the present level: at 0.5 with a new sustain level of 0.8, the
// span is 0.3 less epsilon, and renderSustain rises across it.
void EnvelopeGenerator::restartDecay() noexcept {
    if (isSilent())
        level_ = 0.0f;
    const float startLevel = attackLeft_ > 0 ? 1.0f : level_;
    decaySpan_ = std::max(std::abs(startLevel - values_.sustain) - epsilon, 0.0f);
    decayPhase_ = 0.0f;
}

void EnvelopeGenerator::renderSegments(float* output, int samples, wave::Mode mode) noexcept {
    const Parts parts = takeParts(samples);
    if (mode == wave::Mode::advanceOnly && !(runMode_ == RunMode::render && state_ == State::running)) {
        skipSegments(parts);
        return;
    }

    float* const attack = std::fill_n(output, parts.delay, level_);
    float* const sustain = attack + parts.attack;
    float* const release = sustain + parts.sustain;
    if (parts.attack > 0)
        renderAttack(attack, parts.attack);
    if (parts.sustain > 0)
        renderSustain(sustain, parts.sustain);
    if (parts.release > 0)
        renderRelease(release, parts.release);
}

/// Shares the samples out among the stages and counts them as played.
EnvelopeGenerator::Parts EnvelopeGenerator::takeParts(int samples) noexcept {
    int beforeRelease = samples;
    if (!gateOpen_) {
        // The hold prolongs whatever stage the gate closed in. With 32 samples of hold and 16 of
        // attack left, and no delay, a run of 64 splits into 16 of attack, 16 of sustain and 32 of
        // release.
        int holdLeft = releasePhase_ > 0.0f ? 0 : roundDownToGroup(std::max(holdLength_ - samplesHeld_, 0));
        beforeRelease = take(holdLeft, samples);
        samplesHeld_ += beforeRelease;
    }

    Parts parts;
    parts.delay = take(delayLeft_, beforeRelease);
    parts.attack = take(attackLeft_, beforeRelease - parts.delay);
    parts.sustain = beforeRelease - parts.delay - parts.attack;
    parts.release = samples - beforeRelease;
    return parts;
}

void EnvelopeGenerator::renderAttack(float* output, int samples) noexcept {
    readTableSegment(curves_.rising, attackPhase_, phaseStep(values_.attack), output, samples,
                     1.0f - attackStartLevel_ - epsilon, attackStartLevel_);
    level_ = releaseStartLevel_ = output[samples - 1];
}

// Falls to a lower sustain level, rises to a higher one, and fills evenly once the level is within
// epsilon of it. The rising curve is offset by sustain - decaySpan_, which is about the level at
// which the stage began.
void EnvelopeGenerator::renderSustain(float* output, int samples) noexcept {
    const float sustain = values_.sustain;
    const float step = phaseStep(values_.decay);
    if (level_ - sustain > epsilon)
        readTableSegment(curves_.falling, decayPhase_, step, output, samples, decaySpan_, sustain);
    else if (sustain - level_ > epsilon)
        readTableSegment(curves_.rising, decayPhase_, step, output, samples, decaySpan_, sustain - decaySpan_);
    else
        std::fill_n(output, samples, sustain);
    level_ = releaseStartLevel_ = output[samples - 1];
}

void EnvelopeGenerator::renderRelease(float* output, int samples) noexcept {
    const float step = phaseStep(values_.release);
    if (state_ != State::running)
        std::fill_n(output, samples, 0.0f);
    else if (readTableSegment(curves_.falling, releasePhase_, step, output, samples, releaseStartLevel_, 0.0f))
        state_ = State::justFinished;
    level_ = output[samples - 1];
}

// Moves the phases on by arithmetic alone. A skipped decay counts as complete, so the level goes
// straight to sustain. The envelope turns idle once the release phase reaches 1.
void EnvelopeGenerator::skipSegments(const Parts& parts) noexcept {
    if (state_ == State::running) {
        attackPhase_ = std::min(attackPhase_ + static_cast<float>(parts.attack) * phaseStep(values_.attack), 1.0f);
        if (parts.sustain > 0)
            level_ = values_.sustain;
        if (parts.release > 0)
            releaseStartLevel_ = values_.sustain;
        releasePhase_ += static_cast<float>(parts.release) * phaseStep(values_.release);
        if (releasePhase_ < 1.0f)
            return;
    }
    state_ = State::idle;
    releasePhase_ = 1.0f;
    level_ = 0.0f;
}

// The clamp must come before the cast, as converting a float too large for an int is undefined.
// The limit also leaves room for rounding up to a group.
int EnvelopeGenerator::toSamples(float seconds) const noexcept {
    constexpr float mostSamples = 1 << 30;
    return static_cast<int>(std::clamp(seconds * environment().sampleRate(), 0.0f, mostSamples));
}

// For a stage of 0.5 s at 48 kHz this is 1/24000. The time must be above 0; delay and hold, which
// may be 0, are counted in samples instead.
float EnvelopeGenerator::phaseStep(float stageSeconds) const noexcept {
    return 1.0f / (environment().sampleRate() * stageSeconds);
}

} // namespace lumaris
