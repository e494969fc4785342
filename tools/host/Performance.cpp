/*
 * Cuts a whole recording into blocks and feeds them to a plug-in one after the other, gathering
 * the output in a buffer of the same length. A block gets pointers into the full buffers, but its
 * own copies of the events that fall within it. `render` puts `start` and `stop` around `play`,
 * which does neither itself.
 */
#include "tools/host/Performance.h"

#include "tools/host/Plugin.h"

#include <algorithm>

namespace lumaris::host {
namespace {

StereoPointers pointersAt(Audio& audio, int frame) {
    return {audio.channels[0].data() + frame, audio.channels[1].data() + frame};
}

// Both ends are found by binary search, so the events must be sorted by frame. The range is half
// open: for a start of 512 and 512 frames, an event at 600 is passed on as 88, while one at 1024
// waits for the next block.
template <class Event>
std::vector<Event> eventsOfBlock(const std::vector<Event>& events, int start, int frames) {
    std::vector<Event> within(std::ranges::lower_bound(events, start, {}, &Event::frame),
                              std::ranges::lower_bound(events, start + frames, {}, &Event::frame));
    for (Event& event : within)
        event.frame -= start;
    return within;
}

} // namespace

std::optional<Transport> Performance::transportAt(std::int64_t frame) const {
    return transport ? std::optional(transport->after(static_cast<double>(frame) / input.sampleRate)) : std::nullopt;
}

Audio play(Plugin& plugin, const Performance& performance) {
    Audio input = performance.input;
    // In place, the output begins as a copy of the input and serves as both, so the plug-in
    // overwrites what it reads.
    Audio output = performance.inPlace ? input : Audio::silence(input.frames(), input.sampleRate);
    auto sideChain = performance.sideChain;
    if (sideChain)
        sideChain->resize(input.frames());

    for (int start = 0; start < input.frames(); start += performance.blockFrames) {
        // The last block may be shorter: 1000 frames in blocks of 512 give 512 and 488.
        const int frames = std::min(performance.blockFrames, input.frames() - start);
        plugin.process({.frames = frames,
                        .input = pointersAt(performance.inPlace ? output : input, start),
                        .sideChain = sideChain ? pointersAt(*sideChain, start) : StereoPointers{},
                        .output = pointersAt(output, start),
                        .automation = eventsOfBlock(performance.automation, start, frames),
                        .midi = eventsOfBlock(performance.midi, start, frames),
                        .transport = performance.transportAt(start)});
        plugin.idle();
    }
    return output;
}

Audio render(Plugin& plugin, const Performance& performance) {
    plugin.start(performance.input.sampleRate, performance.blockFrames);
    Audio output = play(plugin, performance);
    plugin.stop();
    return output;
}

} // namespace lumaris::host
