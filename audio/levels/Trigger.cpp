/*
 * Each cycle's input is scanned once for changes of the gate, and the resulting events are kept
 * for further calls in that cycle. Whether the gate is open and how long it has been quiet carry
 * over, so a hold may span blocks.
 */
#include "audio/levels/Trigger.h"

#include <limits>

namespace lumaris {

Trigger::Trigger(wave::Environment& environment) : Output(environment) {
    // The gate changes at most once a sample, so a block never makes the list allocate on the
    // audio thread.
    events_.reserve(static_cast<std::size_t>(environment.maximumBlockSize()));
    updateHoldSamples();
}

void Trigger::propertyChanged(const void*) {
    updateHoldSamples();
}

void Trigger::updateHoldSamples() noexcept {
    // 15 ms at 48 kHz gives 720 samples.
    holdSamples_ = std::max(static_cast<int>(double{environment().sampleRate()} * holdTimeMs.get() * 0.001), 1);
}

std::span<const Trigger::Event> Trigger::process(int samples) noexcept {
    if (processedCycle_ != environment().cycle()) {
        const wave::Block input = pullInput(samples);
        // Without input or while disabled, the list stays empty and the gate keeps its state.
        events_.clear();
        if (input.samples != nullptr && enabled.get()) {
            detect(input, samples);
            processedCycle_ = environment().cycle();
        }
    }
    return events_;
}

void Trigger::detect(wave::Block input, int samples) noexcept {
    constexpr float epsilon = std::numeric_limits<float>::epsilon();
    // With a threshold of 0, the epsilon keeps silence from opening the gate and, below, lets
    // silence count as quiet.
    const float opensAbove = threshold.get() + epsilon;
    const float quietBelow = 0.5f * threshold.get() + epsilon;

    int quietSamples = quietSamples_;
    for (int i = 0; i < samples; ++i) {
        // A single sample that is not quiet starts the count again.
        quietSamples = open_ && input[i] < quietBelow ? quietSamples + 1 : 0;
        // With a hold of 720 samples, the gate closes on the 721st quiet one in a row.
        if (open_ ? quietSamples > holdSamples_ : input[i] > opensAbove) {
            open_ = !open_;
            quietSamples = 0;
            events_.push_back({open_, i});
        }
    }
    quietSamples_ = quietSamples;
}

} // namespace lumaris
