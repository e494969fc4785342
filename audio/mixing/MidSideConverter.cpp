/*
 * Pulls two signals and writes their scaled sum and difference to the two outputs, or hands both
 * input blocks straight on when no conversion is wanted. In advance-only mode it pulls nothing and
 * returns its buffers unwritten.
 */
#include "audio/mixing/MidSideConverter.h"

#include "audio/maths/Float4.h"

namespace lumaris {

wave::MultiProducer::Blocks MidSideConverter::produce(Buffers& outputs, int samples, wave::Mode mode) noexcept {
    auto& [sum, difference] = outputs;
    if (mode != wave::Mode::advanceOnly) {
        const wave::Block first = inputs_[0]->pullOutput(samples);
        const wave::Block second = inputs_[1]->pullOutput(samples);
        if (conversion_ == Conversion::none)
            return {first, second};

        // Halving on one way only makes the two conversions inverse. Left 1 and right 0.5 give mid
        // 0.75 and side 0.25; their plain sum and difference are 1 and 0.5 again.
        const Float4 scale = conversion_ == Conversion::toMidSide ? 0.5f : 1.0f;
        // Works in whole groups of lanes, so the last group can reach past the sample count, and
        // the buffers must have room for it.
        for (int i = 0; i < samples; i += Float4::lanes) {
            const Float4 a = scale * Float4::load(first.samples + i);
            const Float4 b = scale * Float4::load(second.samples + i);
            (a + b).store(&sum[i]);
            (a - b).store(&difference[i]);
        }
    }
    return {sum.block(), difference.block()};
}

} // namespace lumaris
