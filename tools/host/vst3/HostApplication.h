/*
 * Gives a plug-in the little it asks of its host: a name and a source of messages. A plug-in gets
 * a message from createInstance, gives it an id and fills its attributes, and the receiver reads
 * them back under the same keys.
 */
#pragma once

#include "hosts/vst3/abi/Object.h"

#include <map>
#include <string>

namespace lumaris::host {

/// A message between processor and controller. It carries binary attributes only.
class Message final : public vst3::Object<vst3::IMessage, vst3::IAttributeList> {
public:
    using Result = vst3::Result;

    const char* getMessageId() override { return id_.c_str(); }
    void setMessageId(const char* text) override { id_ = text; }
    // The message is its own attribute list, so this pointer is good only while the message lives.
    vst3::IAttributeList* getAttributes() override { return this; }

    Result setBinary(const char* key, const void* data, std::uint32_t sizeBytes) override;
    // Lends a pointer into the stored bytes, which holds until the same key is set again or the
    // message goes. An unknown key leaves both outputs untouched.
    Result getBinary(const char* key, const void** data, std::uint32_t* sizeBytes) override;

    Result setInt(const char*, std::int64_t) override { return Result::notImplemented; }
    Result getInt(const char*, std::int64_t*) override { return Result::notImplemented; }
    Result setFloat(const char*, double) override { return Result::notImplemented; }
    Result getFloat(const char*, double*) override { return Result::notImplemented; }
    Result setString(const char*, const char16_t*) override { return Result::notImplemented; }
    Result getString(const char*, char16_t*, std::uint32_t) override { return Result::notImplemented; }

private:
    std::string id_;
    std::map<std::string, std::string> attributes_;
};

/// The context that a plug-in is initialised with; it makes messages.
class HostApplication final : public vst3::Object<vst3::IHostApplication> {
public:
    vst3::Result getName(char16_t* name) override;
    vst3::Result createInstance(const vst3::Id* classId, const vst3::Id* interfaceId, void** object) override;
};

} // namespace lumaris::host
