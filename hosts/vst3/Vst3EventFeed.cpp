/*
 * Splits a host block at its parameter changes and passes the changes and notes on to the plug-in
 * unit. `beginBlock` takes the host's lists and resets the cursors; `feedPiece` then expects the
 * end it last returned as its next start. Within a piece the parameter changes go first, because
 * they decide where it ends, and the notes up to that end follow. The cursors `nextPoint_` and
 * `nextEvent_` carry over between pieces, so the pieces must be fed in order.
 */
#include "hosts/vst3/Vst3EventFeed.h"

#include "hosts/HostBoundary.h"
#include "hosts/vst3/PseudoParameters.h"
#include "hosts/vst3/Vst3PluginUnit.h"

namespace lumaris {

using vst3::Result;

namespace {

constexpr std::uint8_t noteOffStatus = 0x80;
constexpr std::uint8_t noteOnStatus = 0x90;
constexpr int channelMask = 0x0F;
constexpr int highestDataByte = 127;

// A note-on for channel 2 gets the status 0x92. The velocity is truncated, not rounded: 0.5 gives
// 63.5 and so 63.
template <class Note>
MidiEvent toMidi(std::uint8_t status, const Note& note, int offset) {
    return {static_cast<std::uint8_t>(status | (note.channel & channelMask)),
            static_cast<std::uint8_t>(std::clamp<int>(note.pitch, 0, highestDataByte)),
            static_cast<std::uint8_t>(static_cast<float>(clampNormalized(note.velocity)) * highestDataByte), offset};
}

} // namespace

// Sized here, once, so that `beginBlock` need not allocate on the audio thread.
Vst3EventFeed::Vst3EventFeed(Vst3PluginUnit& unit) : unit_(unit), nextPoint_(unit.map.count() + pseudo::count) {}

void Vst3EventFeed::beginBlock(const vst3::ProcessData& data) noexcept {
    changes_ = data.inputChanges;
    events_ = data.inputEvents;
    frames_ = std::max(data.frames, 0);
    // The clamp keeps queue indices inside `nextPoint_`, whatever count the host reports.
    queueCount_ = changes_ ? std::clamp(changes_->getParameterCount(), 0, static_cast<int>(nextPoint_.size())) : 0;
    std::fill_n(nextPoint_.begin(), queueCount_, 0);
    nextEvent_ = 0;
}

int Vst3EventFeed::feedPiece(int start, int longestPiece) {
    const int end = applyParameterChanges(start, start + std::min(frames_ - start, longestPiece));
    convertNoteEvents(start, end);
    return end;
}

int Vst3EventFeed::applyParameterChanges(int start, int end) {
    for (int index = 0; index < queueCount_; ++index) {
        vst3::IParamValueQueue* const queue = changes_->getParameterData(index);
        // `point` refers into `nextPoint_`, so the break leaves the cursor on the point that is
        // not yet due. With points at 0 and 64 and a start of 0, the first is applied and the
        // piece ends at 64; the call that starts at 64 applies the second.
        for (int& point = nextPoint_[index]; queue && point < queue->getPointCount(); ++point) {
            std::int32_t offset = 0;
            double normalized = 0;
            if (queue->getPoint(point, &offset, &normalized) != Result::ok)
                continue;
            if (withinBlock(offset) > start) {
                end = std::min(end, withinBlock(offset));
                break;
            }
            applyPoint(queue->getParameterId(), normalized);
        }
    }
    return end;
}

void Vst3EventFeed::applyPoint(vst3::ParameterId id, double normalized) {
    if (!pseudo::contains(id)) {
        unit_.map.setValue(static_cast<int>(id), normalized);
        // Ends the wait that the controller may have recorded for this core parameter, now that
        // the host has brought a value.
        unit_.pendingValues.delivered(unit_.map.coreIndex(static_cast<int>(id)));
    } else if (id == pseudo::hostBypass) {
        unit_.processor.hostBypass = static_cast<float>(clampNormalized(normalized));
        unit_.applyHostBypass(normalized);
    } else if (const auto message = pseudo::toMidi(id, normalized)) {
        unit_.core.queueMidiEvent(*message);
    }
}

void Vst3EventFeed::convertNoteEvents(int start, int end) {
    for (; events_ && nextEvent_ < events_->getEventCount(); ++nextEvent_) {
        vst3::Event event{};
        if (events_->getEvent(nextEvent_, &event) != Result::ok)
            continue;
        const int offset = withinBlock(event.offsetFrames);
        // The event stays for a later piece. In the last piece `end` equals `frames_`, so whatever
        // is left is queued, even in a block of no frames.
        if (offset >= end && end < frames_)
            return;
        if (event.type == vst3::Event::Type::noteOn)
            unit_.core.queueMidiEvent(toMidi(noteOnStatus, event.noteOn, offset - start));
        else if (event.type == vst3::Event::Type::noteOff)
            unit_.core.queueMidiEvent(toMidi(noteOffStatus, event.noteOff, offset - start));
    }
}

int Vst3EventFeed::withinBlock(int offset) const noexcept {
    // The order matters for an empty block: the minimum is then -1 or less and the maximum lifts
    // it to 0, whereas `std::clamp` with an upper bound of -1 would be undefined.
    return std::max(std::min(offset, frames_ - 1), 0);
}

} // namespace lumaris
