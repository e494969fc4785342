#include "audio/graph/Input.h"

#include "audio/maths/Kernels.h"

namespace lumaris::wave {

void Input::setHostSamples(std::span<const float> samples) noexcept {
    hostSamples_ = samples;
    hostBlockStart_ = environment().samplePosition();
}

// The place in the host's block follows from the clock, so it stays right across cycles in which nobody pulls.
Block Input::produce(Buffer& output, int samples, Mode) noexcept {
    const auto elapsed = static_cast<std::size_t>(environment().samplePosition() - hostBlockStart_);
    const auto remaining = hostSamples_.subspan(std::min(elapsed, hostSamples_.size()));
    const auto available = static_cast<int>(std::min(remaining.size(), static_cast<std::size_t>(samples)));
    copyFiniteBlock(remaining.data(), output.data(), available);
    std::fill(output.data() + available, output.data() + samples, 0.0f);
    return output.block();
}

} // namespace lumaris::wave
