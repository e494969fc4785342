#pragma once

#include "audio/graph/Filter.h"

namespace lumaris {

/// Tells whether a rectified signal is present: 1 while its average over some 20 ms is above -46 dB, falling to 0 in
/// proportion below that.
class FilterAnalyzer final : public wave::Filter {
public:
    explicit FilterAnalyzer(wave::Environment& environment) : Filter(environment) { registerForReset(); }

    void reset() noexcept override { level_ = 0.0f; }

private:
    wave::Block process(wave::Block input, wave::Buffer& output, int samples, wave::Mode mode) noexcept override;

    float level_ = 0.0f;
};

} // namespace lumaris
