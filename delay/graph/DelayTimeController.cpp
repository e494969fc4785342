/*
 * Computes one delay time in one of two ways, chosen anew for each block. Running free, it hands
 * on the Time control's block as it is. Synced, it multiplies a gliding note length, which
 * `setTempo` steers, by the offset.
 */
#include "delay/graph/DelayTimeController.h"

#include "audio/maths/Float4.h"
#include "delay/ModulationNumbering.h"

#include <cmath>
#include <limits>

namespace lumaris {
namespace {

constexpr float shortestMs = limits::delayTimeMs.minimum;
constexpr float longestMs = limits::delayTimeMs.maximum;
constexpr float msPerMinute = 60000.0f;

constexpr float beatsOf(DelaySync sync) noexcept {
    switch (sync) {
    case DelaySync::twoNotes: return 2.0f;
    case DelaySync::note: return 1.0f;
    case DelaySync::halfNote: return 0.5f;
    case DelaySync::quarterNote: return 0.25f;
    case DelaySync::free: break;
    }
    // Not used for a length: `setTempo` leaves out free.
    return 0.0f;
}

} // namespace

DelayTimeController::DelayTimeController(wave::Environment& environment, wave::Producer& timeMs,
                                         wave::Producer& offsetFactor)
    : Source(environment), timeMs_(timeMs), offsetFactor_(offsetFactor),
      noteLengthMs_(environment, shortestMs, shortestMs, longestMs) {}

// At 120 beats per minute `note` gives 1 * 60000 / 120 = 500 ms and `quarterNote` 125 ms. A
// changed `sync` moves the length only at the next call.
void DelayTimeController::setTempo(float beatsPerMinute) noexcept {
    if (sync.get() != DelaySync::free && std::abs(beatsPerMinute) > std::numeric_limits<float>::epsilon())
        noteLengthMs_.setTarget(beatsOf(sync.get()) * msPerMinute / beatsPerMinute);
}

wave::Block DelayTimeController::produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept {
    if (sync.get() == DelaySync::free)
        return timeMs_.pullOutput(samples, mode);

    const wave::Block offset = offsetFactor_.pullOutput(samples, mode);
    const wave::Block noteLength = noteLengthMs_.pullOutput(samples, mode);
    const auto syncedTime = [](Float4 factor, Float4 lengthMs) {
        return clamp(factor * lengthMs, shortestMs, longestMs);
    };
    mapBlock(output.data(), samples, syncedTime, offset.samples, noteLength.samples);
    // The result is constant only if both factors are.
    return output.block(offset.constant && noteLength.constant);
}

} // namespace lumaris
