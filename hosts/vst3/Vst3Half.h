#pragma once

#include "hosts/vst3/abi/Object.h"
#include "hosts/vst3/abi/Ref.h"

namespace lumaris {

/// What the two halves of a VST 3 plug-in, processor and controller, have in common: a host context and a connection
/// to the other half. One of the interfaces must derive from `IPluginBase`. Main thread only.
template <class... Interfaces>
class Vst3Half : public vst3::Object<Interfaces..., vst3::IConnectionPoint> {
public:
    using Result = vst3::Result;

    Result initialize(vst3::FUnknown* context) override {
        if (context_)
            return Result::no;
        context_ = vst3::Ref(context);
        return Result::ok;
    }

    Result terminate() override {
        context_.reset();
        if (const auto peer = std::exchange(peer_, {}))
            peer->disconnect(this);
        return Result::ok;
    }

    Result connect(vst3::IConnectionPoint* other) override {
        if (!other)
            return Result::invalidArgument;
        if (peer_)
            return Result::no;
        peer_ = vst3::Ref(other);
        return Result::ok;
    }

    Result disconnect(vst3::IConnectionPoint* other) override {
        if (!peer_ || other != peer_.get())
            return Result::no;
        peer_.reset();
        return Result::ok;
    }

    Result notify(vst3::IMessage* message) override { return message ? Result::no : Result::invalidArgument; }

protected:
    /// Sends the other half a message that `fill` has written. Without a peer, or a host that makes messages, nothing
    /// is sent.
    template <class Fill>
    void sendMessage(Fill&& fill) {
        const auto application = vst3::query<vst3::IHostApplication>(context_.get());
        if (!peer_ || !application)
            return;
        if (const auto message = vst3::createInstance<vst3::IMessage>(*application, vst3::IMessage::id)) {
            fill(*message);
            peer_->notify(message.get());
        }
    }

private:
    vst3::Ref<vst3::FUnknown> context_;
    vst3::Ref<vst3::IConnectionPoint> peer_;
};

} // namespace lumaris
