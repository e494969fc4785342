/*
 * Sums its inputs at fixed gains through BlockSum and works out separately whether the result is
 * constant, since BlockSum marks a sum as varying.
 */
#include "audio/mixing/StaticMixer.h"

#include "audio/mixing/BlockSum.h"

namespace lumaris {

wave::Block StaticMixer::produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept {
    if (mode == wave::Mode::advanceOnly)
        return output.block();

    BlockSum total(output, samples);
    bool constant = true;
    for (const Entry& entry : entries_) {
        const wave::Block signal = entry.signal->pullOutput(samples);
        total.add(signal, entry.gain);
        // One varying input makes the whole sum varying. With no inputs the flag stays true, which
        // fits the silence returned then.
        constant = constant && signal.constant;
    }
    return {total.resultOr(environment().silence()).samples, constant};
}

} // namespace lumaris
