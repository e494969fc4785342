#pragma once

#include "hosts/EditorWindow.h"
#include "hosts/vst3/abi/Object.h"

#include <string>

namespace lumaris {

/// Describes the processor and controller classes to a VST 3 host and makes their instances. Any thread.
class Vst3Factory final : public vst3::Object<vst3::IPluginFactory3> {
public:
    using Result = vst3::Result;

    /// What `GetPluginFactory` does: gives the caller a reference to the one factory, building it anew if all earlier
    /// references have been released. Null on failure.
    static vst3::IPluginFactory* acquire(EditorWindow::Opener openWindow) noexcept;

    Result getFactoryInfo(vst3::FactoryInfo* info) override;
    std::int32_t countClasses() override { return classCount; }
    Result getClassInfo(std::int32_t index, vst3::ClassInfo* info) override;
    Result getClassInfo2(std::int32_t index, vst3::ClassInfo2* info) override;
    Result getClassInfoUnicode(std::int32_t index, vst3::ClassInfoUnicode* info) override;
    Result createInstance(const vst3::Id* classId, const vst3::Id* interfaceId, void** object) override;
    Result setHostContext(vst3::FUnknown*) override { return Result::notImplemented; }

private:
    enum Class { processorClass, controllerClass, classCount };

    explicit Vst3Factory(EditorWindow::Opener openWindow);
    ~Vst3Factory() override;

    template <class Info>
    Result describe(std::int32_t index, Info* info) const;

    const EditorWindow::Opener openWindow_;
    std::string name_;
    std::string version_;
    std::string_view subCategories_;
};

} // namespace lumaris
