#pragma once

#include "audio/graph/MultiProducer.h"
#include "audio/maths/Kernels.h"

namespace lumaris {

/// Turns the pan of one delay line, -1 to 1, into its gains in the two channels. In the centre both are 1.
class DelayPanController final : public wave::MultiProducer {
public:
    DelayPanController(wave::Environment& environment, wave::Producer& pan) : MultiProducer(environment), pan_(pan) {}

private:
    Blocks produce(Buffers& outputs, int samples, wave::Mode mode) noexcept override {
        auto& [left, right] = outputs;
        if (mode != wave::Mode::advanceOnly) {
            const float* const pan = pan_.pullOutput(samples).samples;
            mapBlock(
                left.data(), samples, [](Float4 p) { return balancedLeft(1.0f, p); }, pan);
            mapBlock(
                right.data(), samples, [](Float4 p) { return balancedRight(1.0f, p); }, pan);
        }
        return {left.block(), right.block()};
    }

    wave::Producer& pan_;
};

} // namespace lumaris
