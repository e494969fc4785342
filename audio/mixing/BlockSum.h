#pragma once

#include "audio/graph/Buffer.h"

namespace lumaris {

/// Adds up weighted blocks in a node's output buffer. A lone block at unity gain is handed on without being copied.
class BlockSum {
public:
    BlockSum(wave::Buffer& output, int samples) noexcept : output_(output), samples_(samples) {}

    void add(wave::Block signal, wave::Block gain) noexcept;
    void add(wave::Block signal, float gain) noexcept { add(signal, wave::Block{&gain, true}); }

    /// The sum, marked as varying, or the silence if nothing was added.
    wave::Block resultOr(wave::Block silence) const noexcept { return sum_ != nullptr ? wave::Block{sum_} : silence; }

private:
    template <typename Term, typename... Samples>
    void accumulate(Term term, const Samples*... inputs) noexcept;

    wave::Buffer& output_;
    const int samples_;
    const float* sum_ = nullptr;
};

} // namespace lumaris
