/*
 * Combines several pulled signals into one block, either as a weighted sum or as the largest
 * weighted magnitude per sample. The mode is fixed at construction, and produce() picks the
 * matching method. Both walk the inputs in order, skip those without a signal and fall back on the
 * environment's silence when nothing contributes.
 */
#include "audio/mixing/Mixer.h"

#include "audio/maths/Float4.h"
#include "audio/mixing/BlockSum.h"

namespace lumaris {

Mixer::Mixer(wave::Environment& environment, int inputCount, CombineMode combineMode)
    : Source(environment), combineMode_(combineMode) {
    for (int i = 0; i < inputCount; ++i)
        inputs_.push_back(std::make_unique<Input>(environment));
}

// The index is not checked and must be below the input count given to the constructor.
void Mixer::connect(int index, wave::Producer& signal, wave::Producer* gain) noexcept {
    input(index).signal = &signal;
    input(index).gain.connect(gain);
}

wave::Block Mixer::produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept {
    // Neither signals nor gains are pulled in this mode, and the buffer is returned as it stands.
    if (mode == wave::Mode::advanceOnly)
        return output.block();
    return combineMode_ == CombineMode::sum ? sum(output, samples) : largestMagnitude(output, samples);
}

wave::Block Mixer::sum(wave::Buffer& output, int samples) noexcept {
    BlockSum total(output, samples);
    for (const auto& input : inputs_) {
        if (input->signal == nullptr)
            continue;
        // The gain is pulled first, so its ramp moves on even while the signal is skipped, and a
        // gain rising from 0 brings the signal back.
        if (const wave::Block gain = input->gain.pull(samples); !gain.holds(0.0f))
            total.add(input->signal->pullOutput(samples), gain);
    }
    return total.resultOr(environment().silence());
}

wave::Block Mixer::largestMagnitude(wave::Buffer& output, int samples) noexcept {
    // Starting from silence means the result is never below it, so a negative gain cannot win.
    // Samples 0.5 at gain 1 and -0.8 at gain 0.5 compare as 0.5 and 0.4, giving 0.5.
    wave::Block largest = environment().silence();
    for (const auto& input : inputs_) {
        if (input->signal == nullptr)
            continue;
        const wave::Block signal = input->signal->pullOutput(samples);
        const wave::Block gain = input->gain.pull(samples);
        mapBlock(
            output.data(), samples, [](Float4 soFar, Float4 x, Float4 factor) { return max(soFar, abs(x) * factor); },
            largest.samples, signal.samples, gain.samples);
        // From the second contributing input on, the output is both the running maximum and the
        // destination.
        largest = output.block();
    }
    return largest;
}

} // namespace lumaris
