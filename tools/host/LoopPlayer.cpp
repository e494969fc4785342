/*
 * Plays a performance in an endless loop, in step with the clock. The plugin runs from
 * construction to destruction, and in between the owner calls catchUp() regularly to render the
 * blocks that have come due. Queued MIDI goes out with the next block.
 */
#include "tools/host/LoopPlayer.h"

#include "tools/host/Plugin.h"

#include <utility>

namespace lumaris::host {

using namespace std::chrono_literals;

LoopPlayer::LoopPlayer(Plugin& plugin, Performance performance)
    : plugin_(plugin), performance_(std::move(performance)) {
    plugin_.start(performance_.input.sampleRate, performance_.blockFrames);
}

LoopPlayer::~LoopPlayer() {
    plugin_.stop();
}

void LoopPlayer::catchUp() {
    constexpr auto longestBacklog = 200ms;
    const auto blockDuration = Clock::duration(1s) * performance_.blockFrames / performance_.input.sampleRate;
    const auto now = Clock::now();
    // After a long pause the due time jumps to 200 ms ago, so the blocks before that are skipped.
    // With 10 ms blocks, at most 21 are played at once.
    for (nextBlockDue_ = std::max(nextBlockDue_, now - longestBacklog); nextBlockDue_ <= now;
         nextBlockDue_ += blockDuration)
        playBlock();
}

void LoopPlayer::send(std::array<std::uint8_t, 3> midiBytes) {
    midi_.push_back({0, midiBytes});
}

void LoopPlayer::playBlock() {
    Performance block{.input = nextBlockOf(performance_.input),
                      .midi = std::exchange(midi_, {}),
                      .transport = performance_.transportAt(framesPlayed_),
                      .blockFrames = performance_.blockFrames};
    if (performance_.sideChain)
        block.sideChain = nextBlockOf(*performance_.sideChain);
    play(plugin_, block);
    framesPlayed_ += performance_.blockFrames;
}

Audio LoopPlayer::nextBlockOf(const Audio& loop) const {
    Audio block = Audio::silence(performance_.blockFrames, loop.sampleRate);
    // An empty loop stays silent and never reaches the remainder by zero. Input and side chain
    // wrap at their own lengths.
    for (std::size_t channel = 0; channel < block.channels.size() && loop.frames() > 0; ++channel)
        for (int frame = 0; frame < block.frames(); ++frame)
            block.channels[channel][frame] = loop.channels[channel][(framesPlayed_ + frame) % loop.frames()];
    return block;
}

} // namespace lumaris::host
