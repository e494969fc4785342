#pragma once

#include "framework/midi/MidiDecoder.h"
#include "hosts/vst3/abi/Records.h"

#include <optional>
#include <string>

/// The parameters that follow the plug-in's own in the VST 3 list. That interface delivers bypass and every MIDI
/// message but notes as parameter changes, so each of them needs a parameter to arrive on.
namespace lumaris::pseudo {

/// Sent by the processor, through the host, to have the controller look at its queue of changes.
inline constexpr vst3::ParameterId paramChange = 0x40000000;
inline constexpr vst3::ParameterId hostBypass = paramChange + 1;
inline constexpr vst3::ParameterId pitchBend = paramChange + 2;
inline constexpr vst3::ParameterId channelPressure = paramChange + 3;
inline constexpr vst3::ParameterId firstController = paramChange + 4;
inline constexpr int controllerCount = 128;

inline constexpr vst3::ParameterId first = paramChange;
inline constexpr int count = firstController - first + controllerCount;

constexpr bool contains(vst3::ParameterId id) {
    return id >= first && id < first + count;
}

vst3::ParameterInfo describe(vst3::ParameterId id);
std::string toText(vst3::ParameterId id, double normalized);
std::optional<double> fromText(vst3::ParameterId id, std::string_view text);

/// Takes the host's numbering, which counts aftertouch and pitch bend among the controllers.
std::optional<vst3::ParameterId> ofController(int number);
/// The message, on MIDI channel 1, that a value stands for; nothing if the parameter is not one of MIDI.
std::optional<MidiEvent> toMidi(vst3::ParameterId id, double normalized);

} // namespace lumaris::pseudo
