#pragma once

#include <atomic>
#include <vector>

namespace lumaris {

class GenericPlugin;
class MidiControllerMap;
class MidiListener;

/// Takes a channel's decoded MIDI on the audio thread, learns and follows controller bindings, and passes the events on
/// to its listeners. Values are 0..1, but for pitch bend, which is -0.5..0.5.
class AbstractChannelEventReceiver {
public:
    explicit AbstractChannelEventReceiver(MidiControllerMap& controllerMap) : controllerMap_(controllerMap) {}
    virtual ~AbstractChannelEventReceiver() = default;

    void addListener(MidiListener& listener) { listeners_.push_back(&listener); }
    /// Any thread. Learning stays armed until it is given -1, so the last controller to move wins.
    void setLearnParameter(int index) { learnParameter_ = index; }

    /// Every message, unchecked; only for the receiver of all channels.
    virtual void rawMessage(int /*status*/, int /*data1*/, int /*data2*/) {}

    virtual void noteOn(int note, float velocity);
    virtual void noteOff(int note, float velocity);
    virtual void polyPressure(int note, float value);
    virtual void channelPressure(float value);
    virtual void pitchBend(float value);
    virtual void controlChange(int number, int rawValue, float value);
    virtual void programChange(int /*bank*/, int /*program*/) {}

protected:
    /// A controller that is bound to this entry of the map has moved.
    virtual void setParameter(int /*index*/, float /*normalized*/) {}

private:
    MidiControllerMap& controllerMap_;
    std::vector<MidiListener*> listeners_;
    std::atomic<int> learnParameter_ = -1;
};

/// Plays notes into the plug-in, moves its parameters and loads its presets.
class DefaultChannelEventReceiver final : public AbstractChannelEventReceiver {
public:
    explicit DefaultChannelEventReceiver(GenericPlugin& plugin);

    void noteOn(int note, float velocity) override;
    void noteOff(int note, float velocity) override;
    /// Reads the file on the audio thread, so that an offline render gets the preset on time.
    void programChange(int bank, int program) override;

private:
    void setParameter(int index, float normalized) override;

    GenericPlugin& plugin_;
};

} // namespace lumaris
