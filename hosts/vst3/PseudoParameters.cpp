/*
 * Describes the extra parameters to the host and converts their values to text and to MIDI.
 * ofController names the parameter that carries a controller, and toMidi turns a value of that
 * parameter back into the message. Only the bypass has text of its own, and neither it nor
 * paramChange yields MIDI.
 */
#include "hosts/vst3/PseudoParameters.h"

#include "hosts/HostBoundary.h"

namespace lumaris::pseudo {
namespace {

constexpr std::string_view bypassedText = "Bypassed";
constexpr std::string_view notBypassedText = "Not Bypassed";

// In these status bytes the low four bits are the channel, and zero there means channel 1.
constexpr std::uint8_t controlChangeStatus = 0xB0;
constexpr std::uint8_t channelPressureStatus = 0xD0;
constexpr std::uint8_t pitchBendStatus = 0xE0;
constexpr float highest14BitValue = 16383;

} // namespace

vst3::ParameterInfo describe(vst3::ParameterId id) {
    constexpr std::string_view titles[] = {"ParamChange", "Host Bypass", "Pitch Bend", "Channel Pressure", "MIDI CC"};
    vst3::ParameterInfo info{.id = id};
    // All controllers share the last title: for controller 7, the id is first + 11, which is cut
    // to index 4. The id must not be below first.
    copyText(titles[std::min(id, firstController) - first], info.title);
    if (id == hostBypass) {
        info.stepCount = 1;
        info.flags = vst3::ParameterInfo::isBypass | vst3::ParameterInfo::canAutomate;
    }
    return info;
}

std::string toText(vst3::ParameterId id, double normalized) {
    if (id != hostBypass)
        return "-";
    return std::string(normalized >= 0.5 ? bypassedText : notBypassedText);
}

std::optional<double> fromText(vst3::ParameterId id, std::string_view text) {
    // The other parameters take whatever text comes as 0; for the bypass, text that matches
    // neither word exactly gives nothing.
    if (id != hostBypass || text == notBypassedText)
        return 0;
    return text == bypassedText ? std::optional(1.0) : std::nullopt;
}

std::optional<vst3::ParameterId> ofController(int number) {
    if (number == vst3::aftertouchController)
        return channelPressure;
    if (number == vst3::pitchBendController)
        return pitchBend;
    if (number >= 0 && number < controllerCount)
        return firstController + number;
    return std::nullopt;
}

std::optional<MidiEvent> toMidi(vst3::ParameterId id, double normalized) {
    // Scaled to 14 bits and cut off: 0.25 gives 4095, thus coarse 31 and fine 127. Pitch bend
    // sends both halves, the low one first; the other messages send coarse alone.
    const auto value = static_cast<int>(static_cast<float>(clampNormalized(normalized)) * highest14BitValue);
    const auto coarse = static_cast<std::uint8_t>(value >> 7);
    const auto fine = static_cast<std::uint8_t>(value & 0x7F);
    if (id == pitchBend)
        return MidiEvent{pitchBendStatus, fine, coarse};
    if (id == channelPressure)
        return MidiEvent{channelPressureStatus, coarse};
    // contains sets the upper limit, so the controller number written is from 0 to 127.
    if (id >= firstController && contains(id))
        return MidiEvent{controlChangeStatus, static_cast<std::uint8_t>(id - firstController), coarse};
    return std::nullopt;
}

} // namespace lumaris::pseudo
