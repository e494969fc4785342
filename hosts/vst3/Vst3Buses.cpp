/*
 * Keeps one flat list of audio and event buses and translates between the host's way of naming a
 * bus, by media, direction and index, and a position in that list. `buildBuses` fills the list
 * from the core's properties, and the queries and `activate` look a bus up through `find`. During
 * processing, `gatherChannels` walks the active audio buses and files the host's sample pointers
 * in `HostBuffers`, where the core's channels have fixed places.
 */
#include "hosts/vst3/Vst3Buses.h"

#include "framework/core/GenericPlugin.h"
#include "hosts/HostBoundary.h"
#include "hosts/HostBuffers.h"

namespace lumaris {

using vst3::BusType;
using vst3::Direction;
using vst3::Media;

// The order of the pushes counts: `find` numbers the buses of one media and direction in list
// order, so the main input must precede the side chain to get index 0. A rebuild also drops any
// activation set before.
void Vst3Buses::buildBuses(const GenericPlugin& core) {
    const int channels = core.channelCount();
    const std::string layout = channels == 2 ? "Stereo" : "Mono";
    buses_.clear();
    if (core.isEffect())
        buses_.push_back({Media::audio, Direction::input, BusType::main, layout + " In", channels});
    // The last value is `firstChannel`. In stereo the side chain takes input places 2 and 3, even
    // if there is no main input to fill 0 and 1.
    if (core.usesSideChain())
        buses_.push_back(
            {Media::audio, Direction::input, BusType::auxiliary, layout + " Side Chain", channels, channels});
    buses_.push_back({Media::audio, Direction::output, BusType::main, layout + " Out", channels});
    buses_.push_back({Media::event, Direction::input, BusType::main, "Midi In", 1});
}

int Vst3Buses::count(Media media, Direction direction) const {
    return static_cast<int>(std::ranges::count_if(
        buses_, [&](const Bus& bus) { return bus.media == media && bus.direction == direction; }));
}

bool Vst3Buses::describe(Media media, Direction direction, int index, vst3::BusInfo& info) const {
    const int position = find(media, direction, index);
    if (position == -1)
        return false;
    const Bus& bus = buses_[position];
    info = {.media = media,
            .direction = direction,
            .channelCount = bus.channelCount,
            .type = bus.type,
            .flags = vst3::BusInfo::activeByDefault};
    copyText(bus.name, info.name);
    return true;
}

bool Vst3Buses::getArrangement(Direction direction, int index, vst3::Arrangement& arrangement) const {
    const int position = find(Media::audio, direction, index);
    if (position != -1)
        arrangement = arrangementOf(buses_[position].channelCount);
    return position != -1;
}

bool Vst3Buses::activate(Media media, Direction direction, int index, bool active) {
    const int position = find(media, direction, index);
    if (position != -1)
        buses_[position].active = active;
    return position != -1;
}

vst3::Arrangement Vst3Buses::arrangementOf(int channelCount) {
    return channelCount == 2 ? vst3::Arrangement::stereo : vst3::Arrangement::mono;
}

int Vst3Buses::find(Media media, Direction direction, int index) const noexcept {
    int matches = 0;
    // `matches` advances only where media and direction fit. A stereo effect with a side chain has
    // the list In, Side Chain, Out, Midi In, so audio input 1 is at position 1 and audio output 0
    // at position 2. A negative index matches nothing.
    for (int position = 0; position < std::ssize(buses_); ++position)
        if (buses_[position].media == media && buses_[position].direction == direction && matches++ == index)
            return position;
    return -1;
}

template <class Use>
void Vst3Buses::forEachChannel(Direction direction, const vst3::AudioBusBuffers* hostBuses, int hostBusCount,
                               Use use) const noexcept {
    // The host may pass fewer or more buses than the list has. The smaller count bounds the loop,
    // so `find` cannot answer -1 below.
    for (int index = 0; hostBuses && index < std::min(hostBusCount, count(Media::audio, direction)); ++index) {
        const Bus& bus = buses_[find(Media::audio, direction, index)];
        const vst3::AudioBusBuffers& hostBus = hostBuses[index];
        if (!bus.active || !hostBus.channels)
            continue;
        // Bit n of `silenceFlags` belongs to channel n of the host's bus: with flags of 2, channel
        // 1 is silent and channel 0 is not.
        for (int channel = 0; channel < std::min(bus.channelCount, hostBus.channelCount); ++channel)
            if (float* const samples = hostBus.channels[channel])
                use(bus.firstChannel + channel, samples, (hostBus.silenceFlags >> channel & 1) != 0);
    }
}

void Vst3Buses::gatherChannels(const vst3::ProcessData& data, HostBuffers& buffers) const noexcept {
    buffers.inputs = {};
    buffers.outputs = {};
    // Stays true until a gathered channel is not silent, so having no active input counts as
    // silence.
    buffers.inputIsSilent = true;
    forEachChannel(Direction::input, data.inputs, data.inputBusCount, [&](int place, float* samples, bool silent) {
        buffers.inputs[place] = samples;
        buffers.inputIsSilent &= silent;
    });
    forEachChannel(Direction::output, data.outputs, data.outputBusCount,
                   [&](int place, float* samples, bool) { buffers.outputs[place] = samples; });
}

} // namespace lumaris
