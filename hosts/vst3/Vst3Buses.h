#pragma once

#include "hosts/vst3/abi/Records.h"

#include <string>
#include <vector>

namespace lumaris {

class GenericPlugin;
class HostBuffers;

/// The buses that a processor offers its host. Each is inactive until the host activates it. They are changed on the
/// main thread, and only while the audio thread is stopped.
class Vst3Buses {
public:
    /// Main input, side chain, output and MIDI input, as far as the core has them.
    void buildBuses(const GenericPlugin& core);
    void clear() { buses_.clear(); }

    int count(vst3::Media media, vst3::Direction direction) const;

    /// These answer false if there is no such bus.
    bool describe(vst3::Media media, vst3::Direction direction, int index, vst3::BusInfo& info) const;
    bool getArrangement(vst3::Direction direction, int index, vst3::Arrangement& arrangement) const;
    bool activate(vst3::Media media, vst3::Direction direction, int index, bool active);

    /// Puts each channel that the host supplies on an active bus into its own place, and leaves the others empty.
    void gatherChannels(const vst3::ProcessData& data, HostBuffers& buffers) const noexcept;

    static vst3::Arrangement arrangementOf(int channelCount);

private:
    struct Bus {
        vst3::Media media;
        vst3::Direction direction;
        vst3::BusType type;
        std::string name;
        int channelCount;
        /// The place of its first channel among the core's inputs or outputs.
        int firstChannel = 0;
        bool active = false;
    };

    /// The position in `buses_`, or -1.
    int find(vst3::Media media, vst3::Direction direction, int index) const noexcept;

    template <class Use>
    void forEachChannel(vst3::Direction direction, const vst3::AudioBusBuffers* hostBuses, int hostBusCount,
                        Use use) const noexcept;

    std::vector<Bus> buses_;
};

} // namespace lumaris
