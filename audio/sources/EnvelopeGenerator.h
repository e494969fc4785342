#pragma once

#include "audio/graph/MuteController.h"
#include "audio/maths/FunctionTable.h"
#include "audio/ramps/ParameterInput.h"
#include "base/NotifyEvent.h"

#include <atomic>
#include <cstdint>

namespace lumaris {

class Trigger;

/// An envelope from 0 to 1. When its gate opens it waits, rises to full level from wherever it is, and settles at the
/// sustain level; when the gate closes it carries on for the hold time and then falls to 0. The gate is worked by hand
/// or by a Trigger. It keeps running while nothing reads it. Audio thread only, unless stated.
class EnvelopeGenerator final : public wave::Source, public wave::MuteController {
public:
    /// 64 samples at 44.1 kHz.
    static constexpr float shortestStageSeconds = 0.001451247f;

    /// The shapes of the stages, over a phase from 0 to 1. Any number of envelopes can share one.
    struct CurveTable {
        /// Straight lines.
        CurveTable();
        /// One curve that runs from 0 to 1 and one that runs from 1 to 0.
        CurveTable(const FunctionTableFunction& risingCurve, const FunctionTableFunction& fallingCurve);

        FunctionTable rising;  ///< The attack, and the way up to a higher sustain level.
        FunctionTable falling; ///< The decay and the release.
    };

    /// What a running envelope does in a cycle in which nothing reads it.
    enum class RunMode {
        skip,             ///< It only counts the time.
        skipButReadTimes, ///< It counts the time, and follows its inputs.
        render,           ///< It runs as if it were read.
    };

    /// The curves must outlive the envelope.
    EnvelopeGenerator(wave::Environment& environment, const CurveTable& curves, RunMode runMode);

    ParameterInput holdSeconds;
    ParameterInput delaySeconds;
    ParameterInput attackSeconds;
    ParameterInput decaySeconds;
    ParameterInput sustainLevel;
    ParameterInput releaseSeconds;

    /// Fired on the audio thread, at most ten times a second, when the trigger has opened or closed the gate.
    NotifyEvent gateChanged;

    /// The trigger is borrowed; null removes it.
    void setTrigger(Trigger* trigger) noexcept { trigger_ = trigger; }
    /// Opens the gate at the start of the next block.
    void requestGateOn() noexcept { gateOnPending_ = true; }
    void gateOff() noexcept;

    bool isGateOpen() const noexcept { return gateOpen_; }
    bool isSilent() const noexcept override { return state_ == State::idle && !gateOnPending_; }
    /// The latest output. Any thread.
    float displayValue() const noexcept { return displayValue_.load(std::memory_order_relaxed); }

    void reset() noexcept override;

private:
    // The straight lines of the default curve table.
    struct DefaultUpCurve;
    struct DefaultDownCurve;

    enum class State { idle, running, justFinished };

    template <typename T>
    struct PerStage {
        T hold, delay, attack, decay, sustain, release;
    };

    /// How many of a run of samples fall into each stage, in the order they are played.
    struct Parts {
        int delay = 0;
        int attack = 0;
        int sustain = 0;
        int release = 0;
    };

    /// What one block is rendered from and to.
    struct Cycle {
        std::optional<PerStage<wave::Block>> inputs;
        float* output;
        wave::Mode mode;
    };

    wave::Block produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept override;
    PerStage<wave::Block> pullInputs(int samples) noexcept;
    void renderWithTrigger(const Cycle& cycle, int samples) noexcept;
    void renderWithUpdates(const Cycle& cycle, int from, int to) noexcept;
    void notifyOfGate(int samples, bool gateHasChanged) noexcept;

    void gateOn() noexcept;
    void updateParameters(const PerStage<wave::Block>& inputs, int sample) noexcept;
    void retimeDelay() noexcept;
    void restartDecay() noexcept;

    void renderSegments(float* output, int samples, wave::Mode mode) noexcept;
    Parts takeParts(int samples) noexcept;
    void renderAttack(float* output, int samples) noexcept;
    void renderSustain(float* output, int samples) noexcept;
    void renderRelease(float* output, int samples) noexcept;
    void skipSegments(const Parts& parts) noexcept;

    int toSamples(float seconds) const noexcept;
    float phaseStep(float stageSeconds) const noexcept;

    const CurveTable& curves_;
    const RunMode runMode_;
    Trigger* trigger_ = nullptr;

    /// The inputs as they were last read, which happens every 64 samples.
    PerStage<float> values_{0.0f, 0.0f, shortestStageSeconds, shortestStageSeconds, 1.0f, shortestStageSeconds};
    int samplesUntilUpdate_ = 0;

    State state_ = State::idle;
    bool gateOpen_ = false;
    bool gateOnPending_ = false;
    float level_ = 0.0f;

    int delayLength_ = 0;
    int delayLeft_ = 0;
    int attackLeft_ = 0;
    int holdLength_ = 0;
    int samplesHeld_ = 0;
    float attackPhase_ = 0.0f;
    float decayPhase_ = 0.0f;
    float releasePhase_ = 1.0f;
    float attackStartLevel_ = 0.0f;
    float decaySpan_ = 0.0f;
    float releaseStartLevel_ = 0.0f;

    std::int64_t samplesSinceNotice_ = 0;
    bool noticePending_ = false;
    std::atomic<float> displayValue_ = 0.0f;
};

} // namespace lumaris
