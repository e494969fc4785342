/*
 * Stores a message's binary attributes by key, and makes such messages for plug-ins that ask by
 * class id.
 */
#include "tools/host/vst3/HostApplication.h"

#include "hosts/vst3/abi/Ref.h"

#include <algorithm>

namespace lumaris::host {

using vst3::Result;

Result Message::setBinary(const char* key, const void* data, std::uint32_t sizeBytes) {
    attributes_[key].assign(static_cast<const char*>(data), sizeBytes);
    return Result::ok;
}

Result Message::getBinary(const char* key, const void** data, std::uint32_t* sizeBytes) {
    const auto attribute = attributes_.find(key);
    if (attribute == attributes_.end())
        return Result::no;
    *data = attribute->second.data();
    *sizeBytes = static_cast<std::uint32_t>(attribute->second.size());
    return Result::ok;
}

Result HostApplication::getName(char16_t* name) {
    // The literal's terminating null is copied too, so `name` needs room for 18 units.
    std::ranges::copy(u"Lumaris test host", name);
    return Result::ok;
}

Result HostApplication::createInstance(const vst3::Id* classId, const vst3::Id* interfaceId, void** object) {
    *object = nullptr;
    if (*classId != vst3::IMessage::id)
        return Result::noInterface;
    // The temporary Ref lets go of the message on return, so the reference that queryInterface
    // hands out is what keeps it alive.
    return vst3::makeRef<Message>()->queryInterface(interfaceId, object);
}

} // namespace lumaris::host
