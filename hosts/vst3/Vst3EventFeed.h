#pragma once

#include "hosts/vst3/abi/Interfaces.h"

#include <vector>

namespace lumaris {

struct Vst3PluginUnit;

/// Hands the parameter changes and notes of a host block to the core, a piece at a time. A piece ends where the next
/// change falls. Offsets outside the block are taken as its first or last sample, so nothing is ever dropped.
/// Audio thread only.
class Vst3EventFeed {
public:
    explicit Vst3EventFeed(Vst3PluginUnit& unit);

    /// The data must live until the block's last piece has been fed.
    void beginBlock(const vst3::ProcessData& data) noexcept;

    /// Applies the changes due at `start`, queues the piece's notes, and answers where the piece ends.
    int feedPiece(int start, int longestPiece);

private:
    int applyParameterChanges(int start, int end);
    void applyPoint(vst3::ParameterId id, double normalized);
    void convertNoteEvents(int start, int end);
    int withinBlock(int offset) const noexcept;

    Vst3PluginUnit& unit_;
    vst3::IParameterChanges* changes_ = nullptr;
    vst3::IEventList* events_ = nullptr;
    int frames_ = 0;
    int queueCount_ = 0;
    /// For each of the host's queues; it has at most one for each parameter.
    std::vector<int> nextPoint_;
    int nextEvent_ = 0;
};

} // namespace lumaris
