#pragma once

#include "tools/host/Performance.h"

#include <chrono>

namespace lumaris::host {

/// Keeps a plug-in busy while its editor is worked on: plays the input of a performance round and round at its
/// natural pace, on the caller's thread, and discards the output. The plug-in is started for the player's lifetime.
class LoopPlayer {
public:
    LoopPlayer(Plugin& plugin, Performance performance);
    LoopPlayer(const LoopPlayer&) = delete;
    LoopPlayer& operator=(const LoopPlayer&) = delete;
    ~LoopPlayer();

    /// Plays the blocks that have fallen due since the last call.
    void catchUp();
    /// Plays one block at once, due or not, so that what the editor sent has reached the processor.
    void playBlock();
    /// Goes out with the next block.
    void send(std::array<std::uint8_t, 3> midiBytes);

private:
    using Clock = std::chrono::steady_clock;

    Audio nextBlockOf(const Audio& loop) const;

    Plugin& plugin_;
    Performance performance_;
    std::vector<MidiMessage> midi_;
    std::int64_t framesPlayed_ = 0;
    Clock::time_point nextBlockDue_ = Clock::now();
};

} // namespace lumaris::host
