/*
 * Supplies the oscillator's rate in Hz, either passed straight on from the free-running producer
 * or worked out from the tempo. Transport news is only stored when it arrives. The next
 * synchronised block turns it into one call of the oscillator's sync, using the same tempo, cycle
 * length and multiplier as the rate.
 */
#include "audio/sources/XLFOFreqController.h"

#include "audio/maths/Kernels.h"

#include <cmath>
#include <limits>
#include <utility>

namespace lumaris {
namespace {

constexpr float fallbackTempoBpm = 120.0f;
constexpr float fastestSyncedRateHz = 1000.0f;

// Indexed by SyncMode, so both must keep the same order; the entry for Free only fills its place.
// Quarter has index 7 and gives 1/4 bar, which at 120 BPM is 120 / (1/4 * 4 * 60) = 2 Hz.
constexpr std::array cycleBarsOfMode{1.0f,     16.0f,    8.0f,     4.0f,      2.0f,      1.0f,
                                     1.0f / 2, 1.0f / 4, 1.0f / 8, 1.0f / 16, 1.0f / 32, 1.0f / 64};

} // namespace

XLFOFreqController::XLFOFreqController(XLFO& oscillator, wave::Producer& freeRateHz)
    : Producer(oscillator.environment()), multiplier(environment(), 1.0f, 0.5f, 2.0f), oscillator_(oscillator),
      freeRateHz_(freeRateHz), syncedRateHz_(environment(), 0.0f, 0.0f, fastestSyncedRateHz) {}

void XLFOFreqController::setTransport(float tempoBpm, float positionBeats) noexcept {
    if (syncMode.get() == SyncMode::Free)
        return;
    tempoBpm_ = std::abs(tempoBpm) > std::numeric_limits<float>::epsilon() ? tempoBpm : fallbackTempoBpm;
    pendingBeats_ = positionBeats;
    syncedRateHz_.setTarget(XLFO::syncedRateHz(tempoBpm_, cycleBars()));
    resyncPending_ = true;
}

wave::Block XLFOFreqController::produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept {
    if (syncMode.get() == SyncMode::Free)
        return freeRateHz_.pullOutput(samples, mode);

    const wave::Block rates = syncedRateHz_.pullOutput(samples);
    const wave::Block factors = multiplier.pull(samples);
    multiplyBlock(rates.samples, factors.samples, output.data(), samples);

    if (std::exchange(resyncPending_, false)) {
        // While the multiplier moves, so does the phase that belongs to a song position: following it would scratch.
        if (factors.constant)
            positionBeats_ = pendingBeats_;
        // The multiplier scales the rate, so it divides the cycle: a factor of 2 makes 1 bar into
        // 1/2.
        oscillator_.sync(tempoBpm_, positionBeats_, cycleBars() / factors[0]);
    }
    return output.block(rates.constant && factors.constant);
}

float XLFOFreqController::cycleBars() const noexcept {
    return cycleBarsOfMode[static_cast<std::size_t>(syncMode.get())];
}

} // namespace lumaris
