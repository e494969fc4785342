#pragma once

#include "framework/core/HostBlock.h"

#include <array>
#include <cstdint>
#include <vector>

namespace lumaris {

class GenericPlugin;

/// The host's channels for one block, as far as it supplied them, and spare memory to stand in for outputs that it did
/// not. A missing input is silent. Audio thread only, apart from `reserve`.
class HostBuffers {
public:
    /// The main channels, then those of the side chain.
    std::array<const float*, 2 * HostBlock::maximumChannels> inputs{};
    std::array<float*, HostBlock::maximumChannels> outputs{};
    bool inputIsSilent = false;

    HostBuffers();

    /// For the block length that a host announces while it is not processing.
    void reserve(std::int64_t frames);

    /// The most frames that one call of `replace` or `accumulate` can take.
    int longestPiece(bool accumulating = false) const noexcept;

    /// Runs the core over a piece of the block and writes the outputs. Answers whether the graph ran.
    bool replace(GenericPlugin& core, int start, int frames) noexcept;
    /// The same, but adds to what the outputs hold.
    void accumulate(GenericPlugin& core, int start, int frames) noexcept;

private:
    using Outputs = decltype(outputs);

    bool run(GenericPlugin& core, int start, int frames, const Outputs& destinations) noexcept;

    std::array<std::vector<float>, HostBlock::maximumChannels> spare_;
};

} // namespace lumaris
