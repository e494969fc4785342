#pragma once

#include "tools/host/Audio.h"
#include "tools/host/Block.h"

namespace lumaris::host {

class Plugin;

/// What is played through a plug-in. Events are sorted, and their frames count from the start of the input.
struct Performance {
    Audio input;
    std::optional<Audio> sideChain{};
    std::vector<Automation> automation{};
    std::vector<MidiMessage> midi{};
    std::optional<Transport> transport{}; ///< At the first frame. Without it the host gives no time information.
    int blockFrames = 512;
    bool inPlace = false;

    std::optional<Transport> transportAt(std::int64_t frame) const;
};

/// Plays the performance through a plug-in that has been started.
Audio play(Plugin& plugin, const Performance& performance);

/// Starts the plug-in, plays the performance and stops it again.
Audio render(Plugin& plugin, const Performance& performance);

} // namespace lumaris::host
