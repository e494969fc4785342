#pragma once

#include "tests/support/audio/Signals.h"
#include "tests/support/base/Dice.h"
#include "tools/host/Block.h"

namespace lumaris::support {

/// Makes up what a host could send: blocks of any length, with noise, automation, MIDI and a wandering transport.
class RandomBlocks {
public:
    static constexpr int mostFrames = 4096;
    static constexpr int parameterCount = 705;

    explicit RandomBlocks(Dice& dice);

    /// The block is valid until the next call. It is processed in place.
    host::Block next(int maximumFrames, double sampleRateHz);
    /// Whether all that has been written into the block is finite.
    bool outputIsFinite() const { return allFinite(left_) && allFinite(right_); }
    bool outputIsAudible() const;

    float inputLevel = 0.5f;
    /// On average, one block in this many has automation, and one has MIDI.
    int blocksPerEvent = 4;

private:
    void fillWithNoise(Samples& channel, int frames);
    void addEvents(int frames);
    std::array<std::uint8_t, 3> randomMessage();

    Dice& dice_;
    const Samples noise_;
    Samples left_;
    Samples right_;
    Samples sideChain_;
    std::vector<host::Automation> automation_;
    std::vector<host::MidiMessage> midi_;
    host::Transport transport_;
};

} // namespace lumaris::support
