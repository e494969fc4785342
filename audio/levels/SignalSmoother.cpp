/*
 * Smoothers share a bank that keeps their filter states side by side, one lane each. Processing
 * one member runs the whole bank: it pulls the input of every member, gathers the four signals
 * into frames, smooths them and scatters the results. Each member is then handed its own level, so
 * the buffer passed to its own process goes unused.
 */
#include "audio/levels/SignalSmoother.h"

#include <cassert>

namespace lumaris {

SignalSmoother::SignalSmoother(Bank& bank, float cutoffHz, Input input)
    : Filter(bank.environment()), bank_(bank), lane_(bank.join(*this, cutoffHz, input)) {}

SignalSmoother::~SignalSmoother() {
    // The empty slot makes the bank feed silence to this lane and lets a later smoother take it.
    bank_.members_[lane_] = nullptr;
}

void SignalSmoother::reset() noexcept {
    bank_.clear(lane_);
}

wave::Block SignalSmoother::process(wave::Block, wave::Buffer&, int samples, wave::Mode mode) noexcept {
    if (mode != wave::Mode::advanceOnly)
        bank_.process(samples);
    return currentOutput();
}

int SignalSmoother::Bank::join(SignalSmoother& smoother, float cutoffHz, Input input) noexcept {
    // Takes the first empty lane, so a bank must have fewer than four members when one joins.
    const auto lane = static_cast<int>(std::ranges::find(members_, nullptr) - members_.begin());
    assert(lane < Float4::lanes);
    members_[lane] = &smoother;
    mirror_.set(lane, input == Input::rectified ? -1.0f : 1.0f);

    const TwoPoleSmoothing<float> own(twoPoleCoefficient(cutoffHz, environment().sampleRate()));
    smoothing_.coefficient.set(lane, own.coefficient);
    smoothing_.retention.set(lane, own.retention);
    // The lane may still hold the state of an earlier member.
    clear(lane);
    return lane;
}

void SignalSmoother::Bank::clear(int lane) noexcept {
    smoothing_.value.set(lane, 0.0f);
    smoothing_.velocity.set(lane, 0.0f);
}

void SignalSmoother::Bank::process(int samples) noexcept {
    LaneBuffers::Signals inputs;
    std::ranges::transform(members_, inputs.begin(), [&](const SignalSmoother* member) {
        // Empty lanes need an input too, as all four are gathered together.
        return (member != nullptr ? member->pullInput(samples) : environment().silence()).samples;
    });
    smooth(buffers_.gather(inputs, samples));
    buffers_.scatter(samples);

    for (int lane = 0; lane < Float4::lanes; ++lane) {
        // Written as a negation so that NaN, which fails every comparison, is caught as well.
        wave::Buffer& level = buffers_.result(lane);
        // The level moves so slowly that a block in which it ran away still shows it at its end.
        if (!(std::abs(smoothing_.value[lane]) <= runawayLevel)) {
            // The recurrence would carry NaN or a huge value into all later blocks. Only this lane
            // is cleared, and the others keep their levels.
            clear(lane);
            level.fill(0.0f, samples);
        }
        if (members_[lane] != nullptr)
            members_[lane]->publish(level.block());
    }
}

void SignalSmoother::Bank::smooth(std::span<Float4> frames) noexcept {
    const Float4 mirror = mirror_;
    // Working on a copy spares a store to the member for each frame, so it must be written back
    // after the loop.
    auto smoothing = smoothing_;
    for (Float4& frame : frames)
        frame = smoothing.next(max(frame, mirror * frame));
    smoothing_ = smoothing;
}

} // namespace lumaris
