#pragma once

#include <memory>

namespace lumaris {

class InterfaceListener;
class LumarisPlugin;

/// The plug-in window, open inside a window of the host for as long as this object lives. GUI thread only.
class EditorWindow {
public:
    /// The platform's way to open one, which the entry points hand to the adapters. Throws on failure, leaving
    /// nothing behind. The core and the listener must outlive the window.
    using Opener = std::unique_ptr<EditorWindow> (*)(void* hostWindow, LumarisPlugin& core,
                                                     InterfaceListener& listener);

    virtual ~EditorWindow() = default;

    /// For hosts that will not do it themselves: resizes this window and the host's windows around it.
    virtual void resizeParentWindows(int width, int height) = 0;
};

} // namespace lumaris
