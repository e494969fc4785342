/*
 * Scales its input by a volume that can ramp or be modulated, using BlockSum with a single term so
 * that a volume resting at 1 passes the input on without a copy.
 */
#pragma once

#include "audio/graph/Filter.h"
#include "audio/mixing/BlockSum.h"
#include "audio/ramps/ParameterInput.h"

namespace lumaris {

/// Multiplies a signal by a volume.
class VolumeFilter final : public wave::Filter {
public:
    explicit VolumeFilter(wave::Environment& environment) : Filter(environment), volume(environment, 1.0f) {}

    ParameterInput volume;

private:
    wave::Block process(wave::Block input, wave::Buffer& output, int samples, wave::Mode mode) noexcept override {
        // Pulled in advance-only mode too, so the volume keeps moving while no audio is computed.
        const wave::Block gain = volume.pull(samples);
        BlockSum product(output, samples);
        if (mode != wave::Mode::advanceOnly)
            product.add(input, gain);
        // Falls back on the unwritten output buffer when the product was skipped.
        return product.resultOr(output.block());
    }
};

} // namespace lumaris
