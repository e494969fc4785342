#pragma once

#include "framework/midi/MusicEventReceiver.h"

#include <array>
#include <cstdint>

namespace lumaris {

/// A MIDI message as the host delivered it.
struct MidiEvent {
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
    /// From the start of the block.
    std::int32_t sampleOffset = 0;
};

/// Turns MIDI bytes into the calls of a receiver's channel links. Any three bytes are safe: what is not a well-formed
/// channel message or a system reset is dropped. Audio thread only.
class MidiDecoder {
public:
    explicit MidiDecoder(AbstractMusicEventReceiver& receiver) : receiver_(receiver) {}

    void receive(const MidiEvent& event);

private:
    void decode(const MidiEvent& event, int link);
    void decodeController(int number, int value, int link);

    AbstractMusicEventReceiver& receiver_;
    /// Each link follows the bank selects that reach it.
    std::array<int, AbstractMusicEventReceiver::linkCount> banks_{};
};

} // namespace lumaris
