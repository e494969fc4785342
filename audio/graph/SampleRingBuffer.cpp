/*
 * Both directions copy at most two runs, up to the end of the ring and on from its start, and
 * reading finds its place from the write position alone.
 */
#include "audio/graph/SampleRingBuffer.h"

#include <bit>

namespace lumaris {

SampleRingBuffer::SampleRingBuffer(const wave::Environment& environment, int latencySamples)
    : ring_(std::bit_ceil(static_cast<std::size_t>(latencySamples) +
                          static_cast<std::size_t>(environment.maximumBlockSize()))),
      mask_(static_cast<int>(ring_.size()) - 1), latencySamples_(latencySamples) {}

void SampleRingBuffer::write(const float* source, int samples) noexcept {
    const int beforeWrap = std::min(samples, mask_ + 1 - writePosition_);
    std::copy_n(source, beforeWrap, ring_.begin() + writePosition_);
    std::copy_n(source + beforeWrap, samples - beforeWrap, ring_.begin());
    writePosition_ = (writePosition_ + samples) & mask_;
}

void SampleRingBuffer::read(float* destination, int samples) const noexcept {
    // Masking also wraps a negative start: after a first block of 64 with a latency of 100, -100
    // becomes 924, still silent.
    const int start = (writePosition_ - latencySamples_ - samples) & mask_;
    const int beforeWrap = std::min(samples, mask_ + 1 - start);
    std::copy_n(ring_.begin() + start, beforeWrap, destination);
    std::copy_n(ring_.begin(), samples - beforeWrap, destination + beforeWrap);
}

} // namespace lumaris
