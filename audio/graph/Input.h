#pragma once

#include "audio/graph/Producer.h"

#include <span>

namespace lumaris::wave {

/// Brings one channel of the host's audio into the graph. Samples that are not finite enter as 0, and so does
/// everything beyond the end of the host's block.
class Input final : public Producer {
public:
    explicit Input(Environment& environment) : Producer(environment) {}

    /// Hands over the host's block, which starts with the next cycle and may span many. An empty one is silence.
    void setHostSamples(std::span<const float> samples) noexcept;

private:
    Block produce(Buffer& output, int samples, Mode mode) noexcept override;

    std::span<const float> hostSamples_;
    std::int64_t hostBlockStart_ = 0;
};

} // namespace lumaris::wave
