/*
 * Owns one channel receiver and keeps it on the link that channel_ names. Learning and listeners
 * are handed straight to that receiver, so a replacement starts without those given to its
 * predecessor.
 */
#include "framework/midi/MusicEventReceiver.h"

#include "framework/midi/ChannelEventReceiver.h"

namespace lumaris {

DefaultEventReceiver::DefaultEventReceiver(GenericPlugin& plugin) {
    setChannelReceiver(std::make_unique<DefaultChannelEventReceiver>(plugin));
}

// Defined here because unique_ptr can delete the receiver only where its type is complete.
DefaultEventReceiver::~DefaultEventReceiver() = default;

void DefaultEventReceiver::setChannel(int channel) {
    // Cleared while channel_ still names the old link, or the receiver would go on hearing that
    // channel too.
    setLink(channel_, nullptr);
    channel_ = channel;
    setLink(channel_, channelReceiver_.get());
}

void DefaultEventReceiver::setChannelReceiver(std::unique_ptr<AbstractChannelEventReceiver> receiver) {
    channelReceiver_ = std::move(receiver);
    setLink(channel_, channelReceiver_.get());
}

void DefaultEventReceiver::setMidiLearnParameter(int index) {
    channelReceiver_->setLearnParameter(index);
}

void DefaultEventReceiver::addListener(MidiListener& listener) {
    channelReceiver_->addListener(listener);
}

} // namespace lumaris
