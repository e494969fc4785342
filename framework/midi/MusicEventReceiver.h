#pragma once

#include <array>
#include <memory>

namespace lumaris {

class AbstractChannelEventReceiver;
class GenericPlugin;
class MidiListener;

/// Says where decoded MIDI goes: link 0 gets the messages of every channel, links 1 to 16 those of their own.
class AbstractMusicEventReceiver {
public:
    static constexpr int allChannels = 0;
    static constexpr int linkCount = 17;

    virtual ~AbstractMusicEventReceiver() = default;

    /// Null if nothing listens there.
    AbstractChannelEventReceiver* link(int channel) const { return links_[channel]; }
    virtual void systemReset() {}

    /// Binds every controller that moves from now on to that parameter; -1 ends learning. Any thread.
    virtual void setMidiLearnParameter(int index) = 0;
    /// Set-up only. The listener is borrowed, and called on the audio thread.
    virtual void addListener(MidiListener& listener) = 0;

protected:
    void setLink(int channel, AbstractChannelEventReceiver* receiver) { links_[channel] = receiver; }

private:
    std::array<AbstractChannelEventReceiver*, linkCount> links_{};
};

/// Gives the plug-in one channel receiver, which listens to all channels or to a chosen one.
class DefaultEventReceiver final : public AbstractMusicEventReceiver {
public:
    explicit DefaultEventReceiver(GenericPlugin& plugin);
    ~DefaultEventReceiver() override;

    /// These two must not run beside the audio thread.
    void setChannel(int channel);
    void setChannelReceiver(std::unique_ptr<AbstractChannelEventReceiver> receiver);

    void setMidiLearnParameter(int index) override;
    void addListener(MidiListener& listener) override;

private:
    int channel_ = allChannels;
    std::unique_ptr<AbstractChannelEventReceiver> channelReceiver_;
};

} // namespace lumaris
