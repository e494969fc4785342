/*
 * Makes the VST 2 and VST 3 entry points from the adapter and factory linked into the test
 * program, with a fake editor window.
 */
#include "tests/support/hosts/Product.h"

#include "base/platform/Module.h"
#include "hosts/vst2/Vst2PluginAdapter.h"
#include "hosts/vst3/Vst3Factory.h"
#include "tests/support/hosts/native/FakeEditorWindow.h"
#include "tests/support/native/NativePlatform.h"

namespace lumaris::support {

struct Product::Libraries {};

Product::Product() {
    installNeutralPreset();
}

Product::~Product() = default;

vst2::Entry Product::vst2Entry(const std::string& fileName) {
    setModulePath(sandbox.path(fileName));
    // The lambda reads the module path when it is called, so the latest vst2Entry decides it for
    // earlier entries too.
    return [](vst2::HostCallback host) {
        return Vst2PluginAdapter::create(host, getModulePath(), FakeEditorWindow::create);
    };
}

vst3::GetFactory Product::vst3Entry() {
    return [] { return Vst3Factory::acquire(FakeEditorWindow::create); };
}

} // namespace lumaris::support
