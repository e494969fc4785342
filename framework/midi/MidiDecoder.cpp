/*
 * Splits a MIDI message into type, channel and data, and calls the matching method on up to two
 * links: the one for all channels first, then the message's own. The raw bytes go to the first of
 * these before any check, so its receiver sees malformed messages too. Everything after that
 * relies on the check made before decoding, which keeps the data bytes in use below 128.
 */
#include "framework/midi/MidiDecoder.h"

#include "framework/midi/ChannelEventReceiver.h"

namespace lumaris {
namespace {

enum class Message {
    noteOff = 0x8,
    noteOn,
    polyPressure,
    controlChange,
    programChange,
    channelPressure,
    pitchBend,
};

constexpr int systemReset = 0xFF;
constexpr int dataValues = 128;

constexpr int bankSelectCoarse = 0;
constexpr int bankSelectFine = 32;
constexpr int allNotesOff = 123;

// A status outside 0x80 to 0xEF gives a value that no enumerator names, so the range must be
// checked before the result is switched on.
Message messageOf(const MidiEvent& event) {
    return static_cast<Message>(event.status >> 4);
}

// Channels count from 1, since link 0 stands for all of them: status 0x93 is channel 4.
int channelOf(const MidiEvent& event) {
    return (event.status & 0x0F) + 1;
}

bool isWellFormedChannelMessage(const MidiEvent& event) {
    const Message message = messageOf(event);
    if (message < Message::noteOff || message > Message::pitchBend)
        return false;
    // These two types carry a single data byte, so whatever stands in the second must not get them
    // dropped.
    const bool usesSecondByte = message != Message::programChange && message != Message::channelPressure;
    return event.data1 < dataValues && (!usesSecondByte || event.data2 < dataValues);
}

float scaled(int data) {
    return static_cast<float>(data) * (1.0f / (dataValues - 1));
}

// Joins two 7-bit halves: 0 and 0 give -0.5, while 127 and 127 give 16383 / 16383 - 0.5 = 0.5.
float scaledBend(int coarse, int fine) {
    return static_cast<float>(coarse * dataValues + fine) * (1.0f / (dataValues * dataValues - 1)) - 0.5f;
}

} // namespace

void MidiDecoder::receive(const MidiEvent& event) {
    if (auto* const allChannels = receiver_.link(AbstractMusicEventReceiver::allChannels))
        allChannels->rawMessage(event.status, event.data1, event.data2);

    if (isWellFormedChannelMessage(event)) {
        decode(event, AbstractMusicEventReceiver::allChannels);
        decode(event, channelOf(event));
    } else if (event.status == systemReset) {
        receiver_.systemReset();
    }
}

void MidiDecoder::decode(const MidiEvent& event, int link) {
    AbstractChannelEventReceiver* const channel = receiver_.link(link);
    if (!channel)
        return;

    switch (messageOf(event)) {
    case Message::noteOff: channel->noteOff(event.data1, scaled(event.data2)); break;
    case Message::noteOn:
        // By MIDI convention, a note-on with velocity 0 is a note-off.
        if (event.data2 > 0)
            channel->noteOn(event.data1, scaled(event.data2));
        else
            channel->noteOff(event.data1, 0);
        break;
    case Message::polyPressure: channel->polyPressure(event.data1, scaled(event.data2)); break;
    case Message::controlChange: decodeController(event.data1, event.data2, link); break;
    case Message::programChange: channel->programChange(banks_[link], event.data1); break;
    case Message::channelPressure: channel->channelPressure(scaled(event.data1)); break;
    // Pitch bend sends its fine half first, hence the swapped arguments.
    case Message::pitchBend: channel->pitchBend(scaledBend(event.data2, event.data1)); break;
    }
}

// Relies on decode() having found a receiver at this link. Bank selects are absorbed here and do
// not reach it as controllers.
void MidiDecoder::decodeController(int number, int value, int link) {
    int& bank = banks_[link];
    if (number == bankSelectCoarse)
        bank = value * dataValues + bank % dataValues;
    else if (number == bankSelectFine)
        bank = bank - bank % dataValues + value;
    else if (number == allNotesOff)
        receiver_.link(link)->noteOff(0, 0);
    else
        receiver_.link(link)->controlChange(number, value, scaled(value));
}

} // namespace lumaris
