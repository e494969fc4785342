#include "hosts/windows/WindowsEditorWindow.h"

#include "delay/LumarisPlugin.h"
#include "gui/windows/UIWindow.h"
#include "gui/windows/WindowsInterface.h"
#include "window/product/LumarisInterface.h"

namespace lumaris {
namespace {

SIZE outerSize(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

void setOuterSize(HWND window, int width, int height) {
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

/// False for the host's frame: a window that stands by itself or has a caption.
bool isEmbedded(HWND window) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    return GetParent(window) && (style & WS_CHILD) && !(style & WS_CAPTION);
}

class WindowsEditorWindow final : public EditorWindow {
public:
    WindowsEditorWindow(HWND hostWindow, LumarisPlugin& core, InterfaceListener& listener)
        : window_(hostWindow, {0, 0, core.getEditorWidth(), core.getEditorHeight()}),
          interface_(std::make_unique<gui::WindowsInterface>(window_.handle()), core, &listener) {}

    // Each window up to the frame gets the new size plus the margin that it had around the window below it.
    void resizeParentWindows(int width, int height) override {
        HWND window = window_.handle();
        SIZE margin{};
        for (; isEmbedded(window); window = GetParent(window)) {
            const SIZE inner = outerSize(window);
            const SIZE outer = outerSize(GetParent(window));
            setOuterSize(window, width + margin.cx, height + margin.cy);
            margin = {outer.cx - inner.cx, outer.cy - inner.cy};
        }
        setOuterSize(window, width + margin.cx, height + margin.cy);
    }

private:
    gui::UIWindow window_;
    LumarisInterface interface_;
};

} // namespace

std::unique_ptr<EditorWindow> openWindowsEditor(void* hostWindow, LumarisPlugin& core, InterfaceListener& listener) {
    return std::make_unique<WindowsEditorWindow>(static_cast<HWND>(hostWindow), core, listener);
}

} // namespace lumaris
