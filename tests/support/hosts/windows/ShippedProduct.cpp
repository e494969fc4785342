#include "tests/support/hosts/windows/ShippedProduct.h"

#include "tools/host/Files.h"
#include "tools/host/windows/Library.h"

#include <map>

namespace lumaris::support {

std::string shippedPath(Format format) {
    return format == Format::vst2 ? LUMARIS_DIST "/Lumaris.dll" : LUMARIS_DIST "/Lumaris.vst3";
}

struct Product::Libraries {
    std::map<std::string, host::Library> loaded;

    const host::Library& load(const std::string& path) { return loaded.try_emplace(path, path).first->second; }
};

Product::Product() : libraries_(std::make_unique<Libraries>()) {
    installNeutralPreset();
}

Product::~Product() = default;

vst2::Entry Product::vst2Entry(const std::string& fileName) {
    const std::string path = sandbox.path(fileName);
    if (!libraries_->loaded.contains(path))
        putFile(path, host::readFile(shippedPath(Format::vst2)));
    return libraries_->load(path).vst2Entry();
}

vst3::GetFactory Product::vst3Entry() {
    return libraries_->load(shippedPath(Format::vst3)).vst3Entry();
}

} // namespace lumaris::support
