#pragma once

#include <span>

namespace lumaris {

/// The host's buffers for one call of GenericPlugin::process. Inputs and outputs may be the same memory.
struct HostBlock {
    static constexpr int maximumChannels = 2;

    /// The main channels, then those of the side chain. A missing or null input is silent.
    std::span<const float* const> inputs;
    std::span<float* const> outputs;
    int samples = 0;
    /// The host promises that the inputs hold only zeros.
    bool inputIsSilent = false;

    std::span<const float> input(int index) const noexcept {
        if (index >= std::ssize(inputs) || !inputs[index])
            return {};
        return {inputs[index], static_cast<std::size_t>(samples)};
    }
};

} // namespace lumaris
