#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace lumaris {

/// Values of core parameters that the host gave the controller while the processor runs. The core hears of such a value
/// only when the host brings it with a later block, but a state saved in the meantime must hold what the host set last.
/// So the saved state takes these, and the engine never does.
///
/// A value waits until a block brings its parameter. A host may have put the next block together before it gave the
/// value, but it brings the value with the block after that at the latest; a value that two blocks did not bring was
/// only news of automation that an earlier block had brought, and the core holds something as new already.
///
/// `record` and `forget` come from the controller's thread, `delivered` and the block brackets from the audio thread,
/// and `forEach` from the thread that saves the state. Nothing here allocates or locks after construction.
class PendingHostValues {
public:
    /// Spans one block of the processor.
    class Block {
    public:
        explicit Block(PendingHostValues& values) noexcept : values_(values) { values_.beginBlock(); }
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block() { values_.endBlock(); }

    private:
        PendingHostValues& values_;
    };

    explicit PendingHostValues(int parameterCount);

    void record(int index, float plain) noexcept;
    void forget(int index) noexcept;
    void forgetAll() noexcept;
    /// The block has given the core a value of that parameter, which is as new as any recorded before the block.
    void delivered(int index) noexcept;

    /// Calls visit (index, plain) for every value still waiting.
    template <class Visit>
    void forEach(Visit visit) const {
        for (std::size_t index = 0; index < slots_.size(); ++index)
            if (const Slot slot = unpack(slots_[index].load()); slot.phase != Phase::none)
                visit(static_cast<int>(index), slot.plain);
    }

private:
    /// How many blocks have begun since the value was recorded.
    enum class Phase : std::uint32_t { none, recorded, seenByOne, seenByTwo };
    struct Slot {
        Phase phase;
        float plain;
    };

    void beginBlock() noexcept;
    void endBlock() noexcept;

    static std::uint64_t pack(Slot slot) noexcept;
    static Slot unpack(std::uint64_t word) noexcept;
    bool contains(int index) const noexcept { return index >= 0 && static_cast<std::size_t>(index) < slots_.size(); }
    /// Moves the slot on unless another thread changed it meanwhile.
    static void advance(std::atomic<std::uint64_t>& slot, Phase from, Phase to) noexcept;
    void advanceAll(Phase from, Phase to) noexcept;

    std::vector<std::atomic<std::uint64_t>> slots_;
    std::atomic<bool> anyRecorded_ = false;
    // Audio thread only.
    bool anySeenByOne_ = false;
    bool anySeenByTwo_ = false;
};

} // namespace lumaris
