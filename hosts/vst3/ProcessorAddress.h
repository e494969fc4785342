#pragma once

#include "hosts/vst3/abi/Interfaces.h"

#include <memory>

namespace lumaris {

struct Vst3PluginUnit;

/// How a controller finds the unit of its processor. All a host lets them exchange is messages, so the processor sends
/// its address. That is a key into the list of this process's live processors, never a pointer to follow: it may be
/// stale, or come from another process.
class ProcessorAddress {
public:
    /// Lists the processor for this object's lifetime.
    ProcessorAddress(const void* processor, const std::shared_ptr<Vst3PluginUnit>& unit);
    ProcessorAddress(const ProcessorAddress&) = delete;
    ProcessorAddress& operator=(const ProcessorAddress&) = delete;
    ~ProcessorAddress();

    void writeTo(vst3::IMessage& message) const;
    /// Null unless the message carries the address of a live processor.
    static std::shared_ptr<Vst3PluginUnit> resolve(vst3::IMessage& message);

private:
    const std::uint64_t address_;
};

} // namespace lumaris
