#pragma once

#include "audio/graph/MultiProducer.h"

namespace lumaris {

/// Converts a pair of signals between left/right and mid/side, where mid = (L + R) / 2 and side = (L - R) / 2.
class MidSideConverter final : public wave::MultiProducer {
public:
    enum class Conversion { none, toMidSide, toLeftRight };

    MidSideConverter(wave::Environment& environment, Conversion conversion)
        : MultiProducer(environment), conversion_(conversion) {}

    /// Both inputs must be connected before the first cycle.
    void connect(int index, wave::Producer& input) noexcept { inputs_[static_cast<std::size_t>(index)] = &input; }

private:
    Blocks produce(Buffers& outputs, int samples, wave::Mode mode) noexcept override;

    const Conversion conversion_;
    std::array<wave::Producer*, outputCount> inputs_{};
};

} // namespace lumaris
