/*
 * Shows a plug-in's editor in a panel inside a captioned window and keeps the plug-in going while
 * messages are dispatched. A timer on the outer window calls the plug-in's idle and then the
 * onTick functions. Size requests from the plug-in arrive through resizeWindow, which points back
 * to this frame, so the plug-in must outlive it.
 */
#include "tools/host/windows/EditorFrame.h"

#include <stdexcept>

namespace lumaris::host {
namespace {

constexpr wchar_t className[] = L"LumarisHostFrame";
constexpr DWORD frameStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr int framePosition = 40;
constexpr UINT tickMs = 10;

HWND createWindow(WNDPROC procedure, DWORD style, int position, HWND parent) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    // Runs for the frame and again for the panel. Registering a name twice fails harmlessly, so
    // the result is not looked at.
    RegisterClassW(&windowClass);

    const HWND window = CreateWindowW(className, L"Lumaris", style, position, position, 0, 0, parent, nullptr,
                                      windowClass.hInstance, nullptr);
    if (!window)
        throw std::runtime_error("cannot open a window; is there a display?");
    return window;
}

} // namespace

EditorFrame::EditorFrame(Plugin& plugin, Resizing resizing)
    : plugin_(plugin), frame_(createWindow(windowProcedure, frameStyle, framePosition, nullptr)),
      panel_(createWindow(windowProcedure, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, frame_)) {
    resize(plugin_.editorSize());
    if (!plugin_.openEditor(panel_)) {
        // The destructor does not run when a constructor throws, so the window is destroyed here,
        // and the panel with it.
        DestroyWindow(frame_);
        throw std::runtime_error("the plug-in failed to open its editor");
    }
    // Set after the editor is open, so a size request made while it opens finds no resizeWindow.
    if (resizing == Resizing::byHost)
        plugin_.resizeWindow = [this](Size size) { resize(size); };
    // Until now windowProcedure found null here and left every message to the default. The panel's
    // pointer stays null for good.
    SetWindowLongPtrW(frame_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetTimer(frame_, 1, tickMs, nullptr);
    ShowWindow(frame_, SW_SHOW);
}

EditorFrame::~EditorFrame() {
    // The editor closes while its parent panel still exists, and resizeWindow is cleared because
    // it captures this frame.
    plugin_.closeEditor();
    plugin_.resizeWindow = nullptr;
    DestroyWindow(frame_);
}

Size EditorFrame::clientSize() const {
    RECT client{};
    GetClientRect(frame_, &client);
    return {client.right, client.bottom};
}

Picture EditorFrame::screenshot() const {
    RedrawWindow(frame_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const auto [width, height] = clientSize();
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    // A negative height asks for the rows from top to bottom; GDI's own order starts at the
    // bottom.
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;

    // GetDC would follow the frame's WS_CLIPCHILDREN style and leave out the panel with the
    // editor.
    const HDC window = GetDCEx(frame_, nullptr, DCX_CACHE);
    const HDC memory = CreateCompatibleDC(window);
    const HBITMAP bitmap = CreateCompatibleBitmap(window, width, height);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, window, 0, 0, SRCCOPY);
    // GetDIBits requires that the bitmap is not selected into a device context.
    SelectObject(memory, previous);

    Picture picture{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    GetDIBits(memory, bitmap, 0, height, picture.pixels.data(), &format, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(frame_, window);

    // GDI leaves the top byte of a 32-bit pixel undefined, which would spoil comparisons.
    for (std::uint32_t& pixel : picture.pixels)
        pixel &= 0xFFFFFF;
    return picture;
}

void EditorFrame::runUntilClosed() {
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
    for (MSG message; !closeRequested_ && GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void EditorFrame::resize(Size size) {
    constexpr UINT sizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    RECT outer{0, 0, size.width, size.height};
    // Grows the client area by caption and borders, which makes left and top negative. With 8
    // pixels of border and 31 on top, 400 x 300 becomes 416 x 339.
    AdjustWindowRect(&outer, frameStyle, FALSE);
    SetWindowPos(frame_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, sizeOnly);
    SetWindowPos(panel_, nullptr, 0, 0, size.width, size.height, sizeOnly);
}

LRESULT CALLBACK EditorFrame::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* frame = reinterpret_cast<EditorFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (frame && message == WM_CLOSE) {
        // Only noted, because the default handling would destroy the window under the open editor.
        frame->closeRequested_ = true;
        return 0;
    }
    if (frame && message == WM_TIMER) {
        frame->plugin_.idle();
        // A tick function must not change onTick, as this loop is still walking through it.
        for (const auto& tick : frame->onTick)
            tick();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace lumaris::host
