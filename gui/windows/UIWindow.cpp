#include "gui/windows/UIWindow.h"

#include <stdexcept>

namespace lumaris::gui {
namespace {

WindowClass& editorWindowClass() {
    static WindowClass windowClass({.style = CS_DBLCLKS,
                                    .lpfnWndProc = DefWindowProcW,
                                    .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                    .hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)),
                                    .lpszClassName = UIWindow::className});
    return windowClass;
}

} // namespace

UIWindow::UIWindow(HWND parent, Rect bounds)
    : classUse_(editorWindowClass()),
      handle_(CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE, bounds.left, bounds.top, bounds.width(),
                              bounds.height(), parent, nullptr, getModuleHandle(), nullptr)) {
    if (!handle_)
        throw std::runtime_error("The editor window could not be created");
}

} // namespace lumaris::gui
