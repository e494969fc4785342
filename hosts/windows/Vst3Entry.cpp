#include "hosts/vst3/Vst3Factory.h"
#include "hosts/windows/WindowsEditorWindow.h"

using namespace lumaris;

extern "C" vst3::IPluginFactory* GetPluginFactory() {
    return Vst3Factory::acquire(openWindowsEditor);
}

// These two have nothing to do, but some hosts refuse a module without them.

extern "C" bool InitDll() {
    return true;
}

extern "C" bool ExitDll() {
    return true;
}
