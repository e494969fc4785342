#pragma once

#include "audio/graph/Producer.h"

namespace lumaris {

/// A value that glides linearly to each new target, in step with the environment's clock whether or not anybody
/// renders it. Left to choose its own time it follows large jumps quickly (20 ms) and small ones slowly (up to 150 ms),
/// so that the steps of an automation curve blend. Audio thread only.
class ParameterRamp {
public:
    static constexpr float automaticTime = -1.0f;

    /// The range starts as 0 to 1, widened to take in the value.
    ParameterRamp(wave::Environment& environment, float value);
    /// The copy has the same settings and rests at the other's target.
    ParameterRamp(const ParameterRamp& other);
    ParameterRamp& operator=(const ParameterRamp&) = delete;

    float target() const noexcept { return target_; }
    float minimum() const noexcept { return minimum_; }
    float maximum() const noexcept { return maximum_; }

    /// The span is what automatic times measure a jump against; 0 stands for the width of the range. A target outside
    /// the new range jumps to its edge.
    void setRange(float minimum, float maximum, float span = 0.0f) noexcept;
    /// With a period above 0 values lie on a circle, and a target is approached the short way round.
    void setWrapPeriod(float period) noexcept { wrapPeriod_ = period; }

    /// Starts to glide from the present value. The target is clamped to the range; NaN becomes the minimum.
    void setTarget(float value, float timeMs = automaticTime) noexcept;
    void jumpToTarget() noexcept;

    /// Catches up with the clock, landing at once if the environment was reset meanwhile, and renders the current
    /// block. With Mode::advanceOnly the block is skipped instead and the samples returned mean nothing.
    wave::Block advanceAndRender(int samples, wave::Mode mode = wave::Mode::render) noexcept {
        catchUp();
        return mode == wave::Mode::advanceOnly ? skip(samples) : render(samples);
    }

    /// Renders on from where the last block ended, heedless of resets. For an owner that renders every block.
    wave::Block render(int samples) noexcept {
        if (isGliding() || !bufferHoldsTarget_)
            return renderChange(samples);
        return skip(samples);
    }

private:
    bool isGliding() const noexcept { return position_ < length_; }

    void catchUp() noexcept {
        if (stamp_ > environment_.resetPosition())
            position_ += environment_.samplePosition() - stamp_;
        else
            position_ = std::max(position_, length_);
    }

    wave::Block skip(int samples) noexcept {
        position_ += samples;
        stamp_ = environment_.samplePosition() + samples;
        return buffer_.block(true);
    }

    wave::Block renderChange(int samples) noexcept;
    float currentValue() const noexcept;
    float clamped(float value) const noexcept;
    float nearestStartOnCircle(float start, float target) const noexcept;
    float automaticTimeMs(float jump) const noexcept;

    wave::Environment& environment_;
    wave::Buffer buffer_;
    std::int64_t position_ = 0; ///< Samples since the glide began, as of stamp_.
    std::int64_t length_ = 0;
    std::int64_t stamp_ = 0;
    bool bufferHoldsTarget_ = false;
    float start_;
    float step_ = 0.0f;
    float target_;
    float minimum_;
    float maximum_;
    float span_;
    float wrapPeriod_ = 0.0f;
};

} // namespace lumaris
