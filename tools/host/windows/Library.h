#pragma once

#include "hosts/vst2/Abi.h"
#include "hosts/vst3/abi/Interfaces.h"
#include "tools/host/Plugin.h"

#include <memory>

namespace lumaris::host {

/// A loaded plug-in library. It must outlive the plug-ins made from it. Failures throw `std::runtime_error`.
class Library {
public:
    /// The path names a VST 2.4 library or a VST 3 bundle.
    explicit Library(const std::string& path);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    /// Null unless the library has that interface.
    vst2::Entry vst2Entry() const;
    vst3::GetFactory vst3Entry() const;

    std::unique_ptr<Plugin> createPlugin() const;

private:
    template <class Function>
    Function exported(const char* name) const;

    void* module_;
};

} // namespace lumaris::host
