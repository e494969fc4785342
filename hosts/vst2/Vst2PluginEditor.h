#pragma once

#include "hosts/EditorWindow.h"
#include "hosts/vst2/Abi.h"
#include "window/generic/InterfaceListener.h"

namespace lumaris {

class Vst2PluginAdapter;

/// Opens and closes the plug-in window for a VST 2.4 host, and passes the window's edits and wishes on to that host.
/// GUI thread only.
class Vst2PluginEditor final : private InterfaceListener {
public:
    Vst2PluginEditor(Vst2PluginAdapter& adapter, EditorWindow::Opener openWindow)
        : adapter_(adapter), openWindow_(openWindow) {}

    /// The size that the window has, or will have when it opens. The host keeps the address.
    vst2::EditorRect& getRect();
    /// Does nothing if the window is open already. Throws if it cannot be built.
    bool open(void* hostWindow);
    void close() { window_.reset(); }

private:
    void beginEdit(int index) override;
    void performEdit(int index, float value) override;
    void endEdit(int index) override;
    bool hostRequest(int code) override;
    bool requestResize(int width, int height) override;

    void updateRect();
    bool askHostToResize(int width, int height) const;

    Vst2PluginAdapter& adapter_;
    const EditorWindow::Opener openWindow_;
    vst2::EditorRect rect_{};
    std::unique_ptr<EditorWindow> window_;
};

} // namespace lumaris
