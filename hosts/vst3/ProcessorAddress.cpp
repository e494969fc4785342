/*
 * Keeps a table, shared by the whole process, from processor addresses to weak references to their
 * units. The constructor enters a processor and the destructor removes it; writeTo puts the
 * address into a message, and resolve looks up the number received. One mutex guards the table, so
 * these calls may come from different threads.
 */
#include "hosts/vst3/ProcessorAddress.h"

#include "hosts/HostBoundary.h"

#include <cstring>
#include <map>
#include <mutex>

namespace lumaris {
namespace {

constexpr char messageId[] = "KV_Msg_SetProcessor";
constexpr char addressAttribute[] = "KV_Attr_ProcessorData";

std::mutex liveProcessorsMutex;
std::map<std::uint64_t, std::weak_ptr<Vst3PluginUnit>> liveProcessors;

} // namespace

ProcessorAddress::ProcessorAddress(const void* processor, const std::shared_ptr<Vst3PluginUnit>& unit)
    : address_(reinterpret_cast<std::uintptr_t>(processor)) {
    const std::lock_guard lock(liveProcessorsMutex);
    liveProcessors[address_] = unit;
}

ProcessorAddress::~ProcessorAddress() {
    const std::lock_guard lock(liveProcessorsMutex);
    liveProcessors.erase(address_);
}

void ProcessorAddress::writeTo(vst3::IMessage& message) const {
    message.setMessageId(messageId);
    if (vst3::IAttributeList* const attributes = message.getAttributes())
        attributes->setBinary(addressAttribute, &address_, sizeof address_);
}

std::shared_ptr<Vst3PluginUnit> ProcessorAddress::resolve(vst3::IMessage& message) {
    std::uint64_t address = 0;
    const void* data = nullptr;
    std::uint32_t size = 0;
    vst3::IAttributeList* const attributes = message.getAttributes();
    // The size must match exactly, since the copy below takes eight bytes whatever the host
    // supplied.
    if (!isText(message.getMessageId(), messageId) || !attributes ||
        attributes->getBinary(addressAttribute, &data, &size) != vst3::Result::ok || !data || size != sizeof address)
        return nullptr;
    std::memcpy(&address, data, sizeof address);

    const std::lock_guard lock(liveProcessorsMutex);
    const auto found = liveProcessors.find(address);
    // The weak reference becomes a shared one here, so the caller keeps the unit alive; a unit
    // already gone gives null, as an unknown address does.
    return found != liveProcessors.end() ? found->second.lock() : nullptr;
}

} // namespace lumaris
