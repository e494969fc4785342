/*
 * Shares one factory object among its callers, describes two classes to the host and creates
 * instances of them. `acquire` finds or builds the factory under a mutex, and the constructor
 * reads the names, version and category once from a temporary core. The three class info methods
 * go through the template `describe`, which fills the fields that the given record has.
 * `createInstance` picks the class by its id and leaves the choice of interface to the new object.
 */
#include "hosts/vst3/Vst3Factory.h"

#include "base/VersionInfo.h"
#include "delay/LumarisPlugin.h"
#include "hosts/HostBoundary.h"
#include "hosts/vst3/ClassIds.h"
#include "hosts/vst3/Vst3PluginController.h"
#include "hosts/vst3/Vst3PluginProcessor.h"

#include <mutex>

namespace lumaris {

using namespace vst3;

namespace {

/// Hosts give a plug-in this old the whole process context without being asked for it.
constexpr std::string_view interfaceVersion = "VST 3.0.2";

// Guards `liveFactory`, which holds no reference of its own: the destructor clears it, so the
// factory can still die with its last user.
std::mutex liveFactoryMutex;
Vst3Factory* liveFactory = nullptr;

std::string_view vst3SubCategories(const GenericPlugin& core) {
    using enum GenericPlugin::Category;
    switch (core.getCategory()) {
    // An instrument with a side chain also takes audio in, so it is listed under effects.
    case instrument: return core.usesSideChain() ? "Fx|Instrument" : "Instrument|Synth";
    case filter: return "Fx|Filter";
    case delay: return "Fx|Delay";
    case dynamics: return "Fx|Dynamics";
    case equaliser: return "Fx|EQ";
    case distortion: return "Fx|Distortion";
    case analyser: return "Fx|Analyzer";
    default: return "Fx";
    }
}

Ref<Vst3PluginProcessor> createVst3Processor() {
    return makeRef<Vst3PluginProcessor>();
}

Ref<Vst3PluginController> createVst3Controller(EditorWindow::Opener openWindow) {
    return makeRef<Vst3PluginController>(openWindow);
}

} // namespace

IPluginFactory* Vst3Factory::acquire(EditorWindow::Opener openWindow) noexcept {
    return shielded(nullptr, [&] {
        const std::lock_guard lock(liveFactoryMutex);
        // The last reference may be gone while the destructor still waits for the mutex. The
        // memory is then still there, but the object cannot be revived, so a new factory takes its
        // place. A live factory keeps the opener it was built with.
        if (!liveFactory || !liveFactory->addRefIfAlive())
            liveFactory = new Vst3Factory(openWindow);
        return liveFactory;
    });
}

Vst3Factory::Vst3Factory(EditorWindow::Opener openWindow) : openWindow_(openWindow) {
    // The core serves only to read these properties and is gone when the constructor ends.
    // `subCategories_` may remain a view because it points to string literals, not into the core.
    const auto core = std::make_unique<LumarisPlugin>();
    const VersionNumber& version = core->versionInfo().getVersion();
    name_ = core->versionInfo().getFullNameWithMajor();
    version_ = std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
               std::to_string(version.patch) + ".0";
    subCategories_ = vst3SubCategories(*core);
}

Vst3Factory::~Vst3Factory() {
    const std::lock_guard lock(liveFactoryMutex);
    // By now `acquire` may have put a newer factory here, which must not be cleared.
    if (liveFactory == this)
        liveFactory = nullptr;
}

Result Vst3Factory::getFactoryInfo(FactoryInfo* info) {
    if (!info)
        return Result::invalidArgument;
    return shielded(Result::internalError, [&] {
        *info = {.flags = FactoryInfo::unicode};
        copyText(VersionInfo::getVendorName(), info->vendor);
        copyText(VersionInfo::getWebAddress(), info->url);
        copyText(VersionInfo::getEmailAddress(), info->email);
        return Result::ok;
    });
}

template <class Info>
Result Vst3Factory::describe(std::int32_t index, Info* info) const {
    if (!info || index < 0 || index >= classCount)
        return Result::invalidArgument;
    return shielded(Result::internalError, [&] {
        const bool isProcessor = index == processorClass;
        *info = {.classId = isProcessor ? processorClassId : controllerClassId, .cardinality = manyInstances};
        copyText(isProcessor ? processorCategory : controllerCategory, info->category);
        copyText(name_, info->name);
        // The plain `ClassInfo` lacks these fields, so this part must not even be compiled for it.
        if constexpr (!std::is_same_v<Info, ClassInfo>) {
            copyText(isProcessor ? subCategories_ : "", info->subCategories);
            copyText(version_, info->version);
            copyText(interfaceVersion, info->sdkVersion);
        }
        return Result::ok;
    });
}

Result Vst3Factory::getClassInfo(std::int32_t index, ClassInfo* info) {
    return describe(index, info);
}

Result Vst3Factory::getClassInfo2(std::int32_t index, ClassInfo2* info) {
    return describe(index, info);
}

Result Vst3Factory::getClassInfoUnicode(std::int32_t index, ClassInfoUnicode* info) {
    return describe(index, info);
}

Result Vst3Factory::createInstance(const Id* classId, const Id* interfaceId, void** object) {
    if (!classId || !interfaceId || !object)
        return Result::invalidArgument;
    *object = nullptr;
    return shielded(Result::internalError, [&] {
        // `queryInterface` takes a reference for the host, and the temporary one ends with the
        // statement. If the object lacks the interface, it is destroyed right there.
        if (*classId == processorClassId)
            return createVst3Processor()->queryInterface(interfaceId, object);
        if (*classId == controllerClassId)
            return createVst3Controller(openWindow_)->queryInterface(interfaceId, object);
        return Result::noInterface;
    });
}

} // namespace lumaris
