/*
 * Keeps each waiting value and its age in one atomic word, and ages it as blocks pass. A value
 * recorded before block 1 becomes seenByOne when that block begins and seenByTwo when block 2
 * begins, and is dropped when block 2 ends, unless it is delivered or forgotten sooner. The flags
 * spare a block the walk over the slots when there is nothing to move.
 */
#include "hosts/vst3/PendingHostValues.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace lumaris {

PendingHostValues::PendingHostValues(int parameterCount) : slots_(std::max(parameterCount, 0)) {}

// The phase takes the upper half, so a zero word unpacks to Phase::none; that is why storing 0
// clears a slot.
std::uint64_t PendingHostValues::pack(Slot slot) noexcept {
    return std::uint64_t{static_cast<std::uint32_t>(slot.phase)} << 32 | std::bit_cast<std::uint32_t>(slot.plain);
}

PendingHostValues::Slot PendingHostValues::unpack(std::uint64_t word) noexcept {
    return {static_cast<Phase>(word >> 32), std::bit_cast<float>(static_cast<std::uint32_t>(word))};
}

void PendingHostValues::record(int index, float plain) noexcept {
    if (!contains(index))
        return;
    slots_[index] = pack({Phase::recorded, plain});
    // Set after the slot: beginBlock clears the flag before it scans, so a flag raised first could
    // be used up before the value is there.
    anyRecorded_ = true;
}

void PendingHostValues::forget(int index) noexcept {
    if (contains(index))
        slots_[index] = 0;
}

void PendingHostValues::forgetAll() noexcept {
    for (auto& slot : slots_)
        slot = 0;
}

void PendingHostValues::delivered(int index) noexcept {
    if (!contains(index))
        return;
    // A value recorded while this block runs is newer than what it brought.
    advance(slots_[index], Phase::seenByOne, Phase::none);
    advance(slots_[index], Phase::seenByTwo, Phase::none);
}

void PendingHostValues::beginBlock() noexcept {
    // Older values move first; in the other order a value just recorded would pass through two
    // phases in one block.
    if (std::exchange(anySeenByOne_, false)) {
        advanceAll(Phase::seenByOne, Phase::seenByTwo);
        anySeenByTwo_ = true;
    }
    if (anyRecorded_.exchange(false)) {
        advanceAll(Phase::recorded, Phase::seenByOne);
        anySeenByOne_ = true;
    }
}

void PendingHostValues::endBlock() noexcept {
    if (std::exchange(anySeenByTwo_, false))
        advanceAll(Phase::seenByTwo, Phase::none);
}

void PendingHostValues::advance(std::atomic<std::uint64_t>& slot, Phase from, Phase to) noexcept {
    std::uint64_t word = slot.load();
    const Slot found = unpack(word);
    // Tried only once: if it fails, another thread has written the slot, and that newer word must
    // stand.
    if (found.phase == from)
        slot.compare_exchange_strong(word, to == Phase::none ? 0 : pack({to, found.plain}));
}

void PendingHostValues::advanceAll(Phase from, Phase to) noexcept {
    for (auto& slot : slots_)
        advance(slot, from, to);
}

} // namespace lumaris
