#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace lumaris::wave {

/// Kernels work on this many samples at a time, so every buffer is padded to a multiple of it.
inline constexpr int samplesPerGroup = 4;

constexpr int roundUpToGroup(int samples) noexcept {
    return (samples + samplesPerGroup - 1) / samplesPerGroup * samplesPerGroup;
}

/// A view of the samples a node has produced. It is valid until the end of the cycle, and may be read up to the end
/// of the last group of four; what lies beyond the cycle's sample count has no meaning.
struct Block {
    const float* samples = nullptr;
    /// Every sample equals the first, so a reader may use that one alone. The block is filled all the same.
    bool constant = false;
    /// Changes too fast for a display to follow, so a display shows a summary of the source instead of a sample.
    /// Nothing in the graph reads it: constancy is told by `constant` alone.
    bool audioRate = false;

    float operator[](int index) const noexcept { return samples[index]; }

    /// True for a constant block within rounding of the value.
    bool holds(float value) const noexcept {
        constexpr float epsilon = 1.1920929e-7f;
        return constant && samples[0] >= value - epsilon && samples[0] <= value + epsilon;
    }

    /// The same samples without the promise that they are constant.
    Block varying() const noexcept { return {samples, false, audioRate}; }
};

/// Zero-filled storage for one block, aligned to 16 bytes and padded to whole groups of four.
class Buffer {
public:
    Buffer() = default;
    explicit Buffer(int size) : samples_(static_cast<std::size_t>(roundUpToGroup(size))) {}

    int size() const noexcept { return static_cast<int>(samples_.size()); }
    float* data() noexcept { return samples_.data(); }
    const float* data() const noexcept { return samples_.data(); }
    float& operator[](int index) noexcept { return data()[index]; }
    float operator[](int index) const noexcept { return data()[index]; }

    Block block(bool constant = false) const noexcept { return {data(), constant}; }

    /// Spreads a value over the first samples and returns them as a constant block.
    Block fill(float value, int samples) noexcept {
        std::fill_n(data(), roundUpToGroup(samples), value);
        return block(true);
    }

private:
    static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= 16);
    std::vector<float> samples_;
};

} // namespace lumaris::wave
