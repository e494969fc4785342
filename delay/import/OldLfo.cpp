/*
 * Turns a stored simple LFO into a two-step pattern for the step oscillator. `convertTo` copies
 * rate and balance, folds the old sync mode and division into one setting plus a rate offset, and
 * leaves the waveform to `shapeSteps`. Stored option numbers go through `optionOf` before they are
 * cast.
 */
#include "delay/import/OldLfo.h"

#include "delay/parameters/XLFOParameterSet.h"

#include <algorithm>
#include <cmath>

namespace lumaris {
namespace {

enum class Waveform { triangle, square, sine, smoothRandom, steppedRandom };
enum class Sync { free, straight, dotted, triplet };

/// The option that a stored number stands for. Any number will do, since a file may hold anything.
int optionOf(float stored) {
    constexpr float beyondAnyOption = 1000;
    // NaN is caught first because `std::clamp` would let it through, and casting NaN or a float
    // beyond the range of `int` is undefined.
    return std::isnan(stored) ? 0 : static_cast<int>(std::clamp(stored, -beyondAnyOption, beyondAnyOption));
}

float rateFactorOf(Sync sync) {
    // A dotted note lasts 1.5 times as long, so its rate is 2/3. Three triplets fill the time of
    // two notes, hence 1.5.
    if (sync == Sync::dotted)
        return 2.0f / 3;
    return sync == Sync::triplet ? 1.5f : 1;
}

void shapeSteps(XLFOParameterSet& oscillator, Waveform waveform) {
    const bool jumps = waveform == Waveform::square || waveform == Waveform::steppedRandom;
    const bool isRandom = waveform == Waveform::smoothRandom || waveform == Waveform::steppedRandom;
    // The square swings between 0 and 1, the others between -1 and 1.
    const float levels[] = {waveform == Waveform::square ? 0.0f : -1.0f, 1.0f};

    oscillator.glide.setValue(jumps ? 0 : 1);
    oscillator.steps.numActive().setTypedValue(std::ssize(levels));
    for (int i = 0; i < std::ssize(levels); ++i) {
        auto& step = oscillator.steps[i];
        step.value.setValue(levels[i]);
        step.glideFunction.setTypedValue(waveform == Waveform::sine ? XLFO::GlideCurve::Sine
                                                                    : XLFO::GlideCurve::Linear);
        step.random.setTypedValue(isRandom);
    }
}

} // namespace

void OldLfo::convertTo(XLFOParameterSet& oscillator) const {
    // An unknown mode, such as 7, matches no enumerator and so counts as synchronised with a
    // factor of 1.
    const auto sync = static_cast<Sync>(optionOf(syncMode));
    oscillator.frequency.setValue(frequency);
    // Today's first sync mode is "Free", and the divisions follow it.
    oscillator.syncMode.setValue(sync == Sync::free ? 0 : static_cast<float>(optionOf(syncDivision) + 1));
    // The offset is a base-2 logarithm: about -0.585 for dotted, +0.585 for triplet, otherwise 0.
    oscillator.frequencyOffset.setValue(std::log2(rateFactorOf(sync)));
    oscillator.balance.setValue(balance);
    oscillator.midiTrigger.setTypedValue(midiTrigger != 0);
    shapeSteps(oscillator, static_cast<Waveform>(optionOf(waveform)));
}

} // namespace lumaris
