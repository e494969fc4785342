/*
 * Feeds a host's block to the core in pieces, with spare memory standing in for outputs that are
 * missing. Replacing lets the core write straight into the host's channels, while accumulating
 * renders into the spare memory and then adds. Spare memory is filled from its first frame for
 * each piece, so a caller must keep pieces within longestPiece.
 */
#include "hosts/HostBuffers.h"

#include "framework/core/GenericPlugin.h"

#include <algorithm>
#include <limits>

namespace lumaris {
namespace {

constexpr std::int64_t defaultSpareFrames = 1024;
constexpr std::int64_t mostSpareFrames = 65536;

} // namespace

HostBuffers::HostBuffers() {
    reserve(defaultSpareFrames);
}

// Grows but does not shrink: an announced 512 still gives 1024 frames, and 100000 gives 65536.
void HostBuffers::reserve(std::int64_t frames) {
    const auto wanted = static_cast<std::size_t>(std::clamp(frames, defaultSpareFrames, mostSpareFrames));
    for (auto& channel : spare_)
        channel.resize(std::max(channel.size(), wanted));
}

int HostBuffers::longestPiece(bool accumulating) const noexcept {
    const bool needsSpare = accumulating || std::ranges::count(outputs, nullptr) > 0;
    return needsSpare ? static_cast<int>(spare_.back().size()) : std::numeric_limits<int>::max();
}

bool HostBuffers::replace(GenericPlugin& core, int start, int frames) noexcept {
    Outputs destinations;
    for (std::size_t channel = 0; channel < outputs.size(); ++channel)
        destinations[channel] = outputs[channel] ? outputs[channel] + start : spare_[channel].data();
    return run(core, start, frames, destinations);
}

void HostBuffers::accumulate(GenericPlugin& core, int start, int frames) noexcept {
    run(core, start, frames, {spare_[0].data(), spare_[1].data()});
    for (std::size_t channel = 0; channel < outputs.size(); ++channel)
        if (float* const output = outputs[channel])
            for (int frame = 0; frame < frames; ++frame)
                output[start + frame] += spare_[channel][frame];
}

bool HostBuffers::run(GenericPlugin& core, int start, int frames, const Outputs& destinations) noexcept {
    // Advances a copy, so the host's pointers stay at the block's start for the next piece.
    auto sources = inputs;
    for (const float*& source : sources)
        source = source ? source + start : nullptr;
    return core.process(
        {.inputs = sources, .outputs = destinations, .samples = frames, .inputIsSilent = inputIsSilent});
}

} // namespace lumaris
