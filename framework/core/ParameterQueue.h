#pragma once

#include "base/LockFreeQueue.h"

#include <atomic>

namespace lumaris {

/// One entry of the parameter queue.
struct ParameterChange {
    /// In place of an index: the values before this entry were replaced wholesale, and must land without gliding.
    static constexpr int jumpMarker = -1;

    int index = jumpMarker;
    float value = 0;
};

/// Carries parameter values from any thread to the audio thread, in order.
class ParameterQueue {
public:
    void push(int index, float value) {
        if (!queue_.push({index, value}))
            overflowed_ = true;
    }

    void pushJumpMarker() { push(ParameterChange::jumpMarker, 0); }

    bool pop(ParameterChange& change) noexcept { return queue_.pop(change); }

    /// Whether anything was dropped since the last call, as happens when the host stops processing for long enough.
    bool takeOverflow() noexcept { return overflowed_.load(std::memory_order_relaxed) && overflowed_.exchange(false); }

private:
    static constexpr int initialNodes = 8192;

    LockFreeQueue<ParameterChange> queue_{initialNodes};
    std::atomic<bool> overflowed_ = false;
};

} // namespace lumaris
