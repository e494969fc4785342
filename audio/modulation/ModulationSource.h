#pragma once

#include "audio/modulation/ModulationMatrix.h"

#include <atomic>
#include <span>

namespace lumaris {

/// What the matrix knows about one source. Its kind and dependencies may be read on any thread.
class ModulationMatrix::Source {
public:
    explicit Source(int slotCount) { slots_.reserve(slotCount); }

    int kind() const noexcept { return kind_.load(std::memory_order_relaxed); }
    /// Null until one is registered.
    wave::Producer* producer() const noexcept { return producer_; }
    /// The slots that read this source, in the order they were attached.
    std::span<Slot* const> slots() const noexcept { return slots_; }

    /// The targets that feed the source's own inputs, such as the rate of an oscillator.
    std::span<const int> dependencies() const noexcept { return dependencies_; }
    void addDependency(int targetIndex) { dependencies_.push_back(targetIndex); }

private:
    friend class ModulationMatrix;
    friend class Slot;

    wave::Producer* producer_ = nullptr;
    std::atomic<int> kind_ = none;
    std::vector<Slot*> slots_;
    std::vector<int> dependencies_;
};

} // namespace lumaris
