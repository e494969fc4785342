/*
 * Loads a plug-in library, finds out by its exported functions whether it speaks VST 2 or VST 3,
 * and makes plug-ins of that kind.
 */
#include "tools/host/windows/Library.h"

#include "tools/host/Files.h"
#include "tools/host/vst2/Vst2Plugin.h"
#include "tools/host/vst3/Vst3Plugin.h"

#include <windows.h>

namespace lumaris::host {
namespace {

using ModuleHook = bool (*)();

HMODULE load(const std::string& path) {
    auto file = std::filesystem::absolute(systemPath(path));
    // A path that ends in a separator has no file name, and the bundle's name is needed below.
    if (!file.has_filename())
        file = file.parent_path();
    if (is_directory(file))
        file /= std::filesystem::path("Contents") / "x86_64-win" / file.filename();
    if (const HMODULE module = LoadLibraryW(file.make_preferred().c_str()))
        return module;
    throw std::runtime_error("cannot load " + path);
}

} // namespace

template <class Function>
Function Library::exported(const char* name) const {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module_), name)));
}

Library::Library(const std::string& path) : module_(load(path)) {
    const auto initialise = exported<ModuleHook>("InitDll");
    // InitDll is called only for a library without a VST 2 entry but with a factory, and has to
    // succeed before the factory is used.
    if (!vst2Entry() && !(vst3Entry() && initialise && initialise())) {
        // The destructor does not run after a throw, so the module is released here.
        FreeLibrary(static_cast<HMODULE>(module_));
        throw std::runtime_error(path + " is not a plug-in");
    }
}

Library::~Library() {
    if (const auto exit = exported<ModuleHook>("ExitDll"))
        exit();
    FreeLibrary(static_cast<HMODULE>(module_));
}

vst2::Entry Library::vst2Entry() const {
    return exported<vst2::Entry>("VSTPluginMain");
}

vst3::GetFactory Library::vst3Entry() const {
    return exported<vst3::GetFactory>("GetPluginFactory");
}

std::unique_ptr<Plugin> Library::createPlugin() const {
    // VST 2 wins if a library has both. Otherwise the constructor has made sure of the VST 3
    // entry.
    if (const auto entry = vst2Entry())
        return std::make_unique<Vst2Plugin>(entry);
    return std::make_unique<Vst3Plugin>(vst3Entry());
}

} // namespace lumaris::host
