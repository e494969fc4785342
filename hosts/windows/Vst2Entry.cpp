/*
 * Defines the C entry point that gives a VST 2 host its effect, with null as `shielded`'s
 * fallback.
 */
#include "base/platform/Module.h"
#include "hosts/HostBoundary.h"
#include "hosts/vst2/Vst2PluginAdapter.h"
#include "hosts/windows/WindowsEditorWindow.h"

using namespace lumaris;

extern "C" vst2::Effect* VSTPluginMain(vst2::HostCallback host) {
    return shielded(nullptr, [&] { return Vst2PluginAdapter::create(host, getModulePath(), openWindowsEditor); });
}
