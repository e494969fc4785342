/*
 * Builds random host input in buffers that are reused from block to block. Each call to next
 * refills the noise, draws new events and carries the transport on from the previous block. The
 * plug-in writes its output over the left and right input, which is where the output checks look
 * afterwards.
 */
#include "tests/support/hosts/RandomBlocks.h"

#include <algorithm>

namespace lumaris::support {
namespace {

/// Those of the delays, the filters and the levels, which come first and are heard whatever else is set.
constexpr int mainParameterCount = 39;

} // namespace

// The noise is made once, and each channel copies a random stretch of it. A stretch of up to
// mostFrames always fits, so blocks must not be longer than that.
RandomBlocks::RandomBlocks(Dice& dice) : dice_(dice), noise_(sampled(noise(), 16 * mostFrames)) {}

host::Block RandomBlocks::next(int maximumFrames, double sampleRateHz) {
    const int frames = dice_.oneIn(4) ? dice_.below(maximumFrames + 1) : maximumFrames;
    for (Samples* channel : {&left_, &right_, &sideChain_})
        fillWithNoise(*channel, frames);
    addEvents(frames);

    if (dice_.oneIn(50 * blocksPerEvent))
        transport_ = {dice_.oneIn(10) ? 0 : dice_.inOctaves(10, 1000), dice_.between(-16, 10000)};
    // The block gets the position at its start; only then does the transport move on. At 120 beats
    // per minute and 48000 Hz, 480 frames add 0.02 beats, and at tempo 0 it stands still.
    const host::Transport now = transport_;
    transport_.positionBeats += frames * now.tempo / (60 * sampleRateHz);

    const host::StereoPointers audio{left_.data(), right_.data()};
    return {frames, audio, {sideChain_.data(), sideChain_.data()}, audio, automation_, midi_, now};
}

// Looks at the last frame only, so an empty block counts as silent.
bool RandomBlocks::outputIsAudible() const {
    constexpr float faint = 1e-4f;
    return !left_.empty() && std::abs(left_.back()) + std::abs(right_.back()) > faint;
}

void RandomBlocks::fillWithNoise(Samples& channel, int frames) {
    channel.resize(frames);
    const float* from = noise_.data() + dice_.below(static_cast<int>(noise_.size()) - mostFrames);
    for (float *to = channel.data(), *end = to + frames; to != end; ++to)
        *to = inputLevel * *from++;
}

void RandomBlocks::addEvents(int frames) {
    const auto someFrames = [&] {
        std::vector<int> offsets(dice_.oneIn(blocksPerEvent) ? 1 + dice_.below(8) : 0);
        // Offsets are sorted into time order and may repeat. An empty block can still have events,
        // all at offset 0.
        for (int& offset : offsets)
            offset = dice_.below(std::max(frames, 1));
        std::ranges::sort(offsets);
        return offsets;
    };

    automation_.clear();
    for (const int frame : someFrames())
        automation_.push_back(
            {frame, dice_.below(dice_.oneIn(3) ? mainParameterCount : parameterCount), dice_.position()});
    midi_.clear();
    for (const int frame : someFrames())
        midi_.push_back({frame, randomMessage()});
}

/// Any channel message but a program change, with the mod wheel and "all notes off" among the controllers.
std::array<std::uint8_t, 3> RandomBlocks::randomMessage() {
    static constexpr int statuses[] = {0x80, 0x80, 0x90, 0x90, 0xA0, 0xB0, 0xB0, 0xD0, 0xE0};
    // The ranges leave out 0 and 32, which as controllers are MIDI's bank select. Repeated
    // statuses above come up more often.
    const int firstData[] = {1, 123, 1 + dice_.below(31), 33 + dice_.below(95)};
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return {byte(dice_.pick(statuses) + dice_.below(16)), byte(dice_.pick(firstData)), byte(dice_.below(128))};
}

} // namespace lumaris::support
