#pragma once

#include "audio/graph/Environment.h"
#include "audio/maths/Kernels.h"

#include <span>

namespace lumaris {

/// The workspace for running four signals through one recurrence side by side: gather them into frames, change the
/// frames in place, scatter them, and each signal's result is in the buffer of its lane.
class LaneBuffers {
public:
    using Signals = std::array<const float*, Float4::lanes>;

    explicit LaneBuffers(const wave::Environment& environment)
        : frames_(static_cast<std::size_t>(wave::roundUpToGroup(environment.maximumBlockSize()))) {
        results_.fill(wave::Buffer(environment.maximumBlockSize()));
    }

    std::span<Float4> gather(const Signals& signals, int samples) noexcept {
        interleave(signals, frames_.data(), samples);
        return {frames_.data(), static_cast<std::size_t>(samples)};
    }

    void scatter(int samples) noexcept {
        deinterleave(frames_.data(), {result(0).data(), result(1).data(), result(2).data(), result(3).data()}, samples);
    }

    wave::Buffer& result(int lane) noexcept { return results_[static_cast<std::size_t>(lane)]; }

private:
    std::vector<Float4> frames_;
    std::array<wave::Buffer, Float4::lanes> results_;
};

} // namespace lumaris
