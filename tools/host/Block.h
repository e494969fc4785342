#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace lumaris::host {

struct Transport {
    double tempo = 120;
    double positionBeats = 0;
    bool playing = true;

    Transport after(double seconds) const {
        return {tempo, playing ? positionBeats + seconds * tempo / 60 : positionBeats, playing};
    }
};

struct Automation {
    int frame;
    int parameter;
    float normalized;
};

struct MidiMessage {
    int frame;
    std::array<std::uint8_t, 3> bytes;
};

using StereoPointers = std::array<float*, 2>;

/// One call's worth of audio and events. Events are sorted, and their frames count from the start of the block.
struct Block {
    int frames = 0;
    StereoPointers input{};
    StereoPointers sideChain{}; ///< Null when nothing feeds it.
    StereoPointers output{};
    std::span<const Automation> automation{};
    std::span<const MidiMessage> midi{};
    std::optional<Transport> transport{};
};

} // namespace lumaris::host
