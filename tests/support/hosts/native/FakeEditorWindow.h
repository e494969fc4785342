#pragma once

#include "delay/LumarisPlugin.h"
#include "hosts/EditorWindow.h"
#include "tools/host/Plugin.h"
#include "window/generic/InterfaceListener.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace lumaris::support {

/// What the adapters open in native builds. A test plays the plug-in window by calling the listener itself.
class FakeEditorWindow final : public EditorWindow {
public:
    /// A host window in which opening fails.
    static inline int brokenHostWindow;
    /// Oldest first.
    static inline std::vector<FakeEditorWindow*> open;

    static std::unique_ptr<EditorWindow> create(void* hostWindow, LumarisPlugin& core, InterfaceListener& listener) {
        if (hostWindow == &brokenHostWindow)
            throw std::runtime_error("Resource not found");
        return std::make_unique<FakeEditorWindow>(core, listener);
    }

    FakeEditorWindow(LumarisPlugin& shownCore, InterfaceListener& hostEditor) : core(shownCore), listener(hostEditor) {
        open.push_back(this);
    }

    /// Like the real window, it still needs core and host to end a gesture as it closes.
    ~FakeEditorWindow() override {
        listener.endEdit(core.getParameter(0).getIndex());
        std::erase(open, this);
    }

    void resizeParentWindows(int width, int height) override { resizedItself = host::Size{width, height}; }

    LumarisPlugin& core;
    InterfaceListener& listener;
    std::optional<host::Size> resizedItself;
};

} // namespace lumaris::support
