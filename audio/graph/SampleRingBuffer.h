#pragma once

#include "audio/graph/Environment.h"

namespace lumaris {

/// Delays a signal by a fixed latency: write a block, then read one of the same length. It starts out silent.
class SampleRingBuffer {
public:
    SampleRingBuffer(const wave::Environment& environment, int latencySamples);

    void write(const float* source, int samples) noexcept;
    void read(float* destination, int samples) const noexcept;

private:
    std::vector<float> ring_;
    int mask_;
    int latencySamples_;
    int writePosition_ = 0;
};

} // namespace lumaris
