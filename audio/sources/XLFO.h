#pragma once

#include "audio/ramps/ParameterInput.h"
#include "base/NotifyEvent.h"
#include "base/Property.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace lumaris {

/// The step oscillator. Its cycle is divided into up to 16 steps, each of which holds a fixed or a random value between
/// -1 and 1 and may glide into the next. It keeps running while nothing reads it. Audio thread only, unless stated.
class XLFO final : public wave::Source, private PropertyOwner {
public:
    static constexpr int maximumSteps = 16;

    enum class GlideCurve { Linear, Sqr, Sqrt, Sine };

    class Step final : private PropertyOwner {
    public:
        LimitedProperty<float> value{this, {-1.0f, 1.0f}, 0.0f};
        /// The share of the step, at its end, that glides into the next.
        LimitedProperty<float> glide{nullptr, {0.0f, 1.0f}, 0.0f};
        Property<GlideCurve> glideFunction{nullptr, GlideCurve::Linear};
        /// Draws a new value each time the step comes round.
        Property<bool> random{this, false};
        /// Rounds the value to one of 25 levels: two octaves of semitones.
        Property<bool> snap{this, false};

    private:
        friend class XLFO;

        void propertyChanged(const void* /*property*/) override { valid_ = false; }
        /// Places the step, the index'th of count, from where the one before it ends. The first half of the steps
        /// shares the balance of the cycle, the second half the rest.
        void updateTiming(int index, int count, double balance, double previousEnd) noexcept;

        float current_ = 0.0f;
        bool valid_ = false;
        /// The part of the cycle that the step covers.
        double start_ = 0.0;
        double end_ = 1.0;
    };

    explicit XLFO(wave::Environment& environment);

    Property<int> stepCount{this, maximumSteps};
    /// The share of the cycle that goes to the first half of the steps.
    LimitedProperty<float> balance{this, {0.0001f, 0.9999f}, 0.5f};
    std::array<Step, maximumSteps> steps;

    ParameterInput rateHz;
    /// Added to the glide of every step.
    ParameterInput glide;
    /// In cycles.
    ParameterInput phaseOffset;

    /// Fired on the audio thread when isInSecondHalf changes.
    NotifyEvent halfChanged;
    /// For a blinking indicator, so it stays false while the halves change too fast to be seen.
    bool isInSecondHalf() const noexcept { return reportsSecondHalf_; }

    /// The position in the cycle, from 0 to 1, with the phase offset.
    double phase() const noexcept;

    /// Puts the cycle where the song position says, unless that has not moved since the last call.
    void sync(float tempoBpm, float positionBeats, float cycleBars) noexcept;
    /// Starts the cycle anew, and has sync count from here.
    void retrigger() noexcept;
    /// Has sync count from the start of the song again.
    void alignWithSong() noexcept { originBeats_ = 0.0f; }

    /// The largest fixed value among the steps in use.
    float maxStepValue() const noexcept;

    /// What a display needs of the latest output, which itself belongs to the audio thread. The fields are each the
    /// latest, but may be a block apart.
    struct LatestOutput {
        float firstSample;
        /// The output's flag: its steps change too fast to be seen.
        bool audioRate;
        /// As maxStepValue() gave it in the latest block that was audio rate.
        float maxStepValue;
    };
    /// Any thread.
    LatestOutput latestOutput() const noexcept {
        return {.firstSample = latestFirstSample_.load(std::memory_order_relaxed),
                .audioRate = latestAudioRate_.load(std::memory_order_relaxed),
                .maxStepValue = latestMaxStepValue_.load(std::memory_order_relaxed)};
    }

    /// The output at a position from 0 to 1 within a step. Any thread.
    static float glideValue(float value, float differenceToNext, float glideShare, GlideCurve curve,
                            float position) noexcept;
    static constexpr float syncedRateHz(float tempoBpm, float cycleBars) noexcept {
        return tempoBpm / (cycleBars * beatsPerBar * secondsPerMinute);
    }

private:
    static constexpr float beatsPerBar = 4.0f;
    static constexpr float secondsPerMinute = 60.0f;

    /// A part of the cycle over which the position within the step is a straight line.
    struct Stretch {
        double startPhase;
        double endPhase;
        double startPosition;
        double endPosition;
    };

    wave::Block produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept override;
    void propertyChanged(const void* property) override;

    int activeSteps() const noexcept;
    void updateStepTimes() noexcept;
    void keepPlaceInHalf() noexcept;
    void movePhase(double freePhase) noexcept;

    int stepAt(double cyclePhase) const noexcept;
    Stretch stretchAt(int stepIndex, double cyclePhase) const noexcept;
    float valueOf(int stepIndex) noexcept;
    float nextRandomStepValue(int stepIndex) noexcept;
    float drawAwayFrom(float previous) noexcept;

    int renderStep(wave::Block rates, wave::Block offsets, int from, int samples) noexcept;
    void shapeStep(int stepIndex, int from, int to) noexcept;
    void updateHalfIndicator(int samplesPassed) noexcept;

    /// These are one group longer than a block, since a step starts at any sample and is shaped in whole groups.
    wave::Buffer signal_;
    wave::Buffer glideOffsets_;
    wave::Buffer shortestGlides_;

    double freePhase_ = 0.0; ///< Without the offset.
    float lastOffset_ = 0.0f;
    float balanceInEffect_ = balance.get();
    float lastSyncedBeats_ = -1.0f;
    float originBeats_ = 0.0f;

    std::uint32_t randomState_;
    /// What a lone step glides towards, and becomes next if it is random.
    float pendingRandomValue_ = 0.0f;

    bool inSecondHalf_ = false;
    bool reportsSecondHalf_ = false;
    std::int64_t samplesInHalf_ = 0;
    std::atomic<float> latestFirstSample_ = 0.0f;
    std::atomic<bool> latestAudioRate_ = false;
    std::atomic<float> latestMaxStepValue_ = 0.0f;
};

} // namespace lumaris
