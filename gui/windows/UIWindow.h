#pragma once

#include "base/windows/WindowClass.h"
#include "gui/drawing/Geometry.h"

namespace lumaris::gui {

/// The child window in which an editor lives. Its window class is registered only while such windows exist, so that
/// nothing is left behind when the library is unloaded. It must outlive the `WindowsInterface` made on it.
class UIWindow {
public:
    static constexpr wchar_t className[] = L"KV_UIWindow";

    /// Creates a visible child of `parent`. Throws `std::runtime_error` when Windows refuses.
    UIWindow(HWND parent, Rect bounds);

    HWND handle() const { return handle_.get(); }

private:
    WindowClass::Use classUse_;
    UniqueHandle<HWND, DestroyWindow> handle_;
};

} // namespace lumaris::gui
