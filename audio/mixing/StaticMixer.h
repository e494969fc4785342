#pragma once

#include "audio/graph/Producer.h"

namespace lumaris {

/// Sums signals with fixed gains. The sum is a constant block when all of them are.
class StaticMixer final : public wave::Source {
public:
    explicit StaticMixer(wave::Environment& environment) : Source(environment) {}

    void addInput(wave::Producer& signal, float gain) { entries_.push_back({&signal, gain}); }

private:
    struct Entry {
        wave::Producer* signal;
        float gain;
    };

    wave::Block produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept override;

    std::vector<Entry> entries_;
};

} // namespace lumaris
