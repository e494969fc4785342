/*
 * Drives a real editor window through the Windows API: it sends mouse messages, reads pixels back
 * and runs the message loop. ModalUser acts from a timer, because a menu or dialog keeps the
 * calling code waiting in its own message loop.
 */
#include "tests/support/gui/windows/DesktopWindow.h"

#include "base/platform/IntervalTimer.h"

namespace lumaris::support {

// The members are built in the order of their declaration, and each needs the one before it: the
// window needs its host, and the interface needs the window's handle.
DesktopWindow::DesktopWindow()
    : host(CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, hostBounds.left, hostBounds.top,
                           hostBounds.width(), hostBounds.height(), nullptr, nullptr, nullptr, nullptr)),
      window(std::in_place, host.get(), editorBounds), ui(std::in_place, handle()) {}

void DesktopWindow::sendMouse(UINT message, gui::Point point, WPARAM keysAndDelta) const {
    // Wheel messages carry screen coordinates, the other mouse messages those of the window. The
    // point (5, 5) becomes (115, 75) for a wheel.
    if (message == WM_MOUSEWHEEL || message == WM_MOUSEHWHEEL)
        point += hostBounds.topLeft() + editorBounds.topLeft();
    SendMessageW(handle(), message, keysAndDelta, MAKELPARAM(point.x, point.y));
}

gui::Colour DesktopWindow::colourAt(gui::Point point) const {
    // Forces a pending paint now, so that the pixel read below is up to date.
    UpdateWindow(handle());
    const HDC context = GetDC(handle());
    const COLORREF colour = GetPixel(context, point.x, point.y);
    ReleaseDC(handle(), context);
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour), gui::fullAlpha};
}

bool pumpUntil(const std::function<bool()>& done) {
    constexpr std::uint32_t patienceMs = 10'000;
    for (const IntervalTimer waited; !done() && waited.elapsedMs() < patienceMs;) {
        if (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        else
            sleepMs(1);
    }
    return done();
}

// The timer belongs to no window, so any loop that dispatches this thread's messages runs tick. A
// timer callback gets no pointer of ours, hence current_, which has room for one user at a time.
ModalUser::ModalUser(const wchar_t* windowClass, std::function<bool(HWND)> act)
    : windowClass_(windowClass), act_(std::move(act)), timer_(SetTimer(nullptr, 0, 30, tick)) {
    current_ = this;
}

ModalUser::~ModalUser() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
}

void CALLBACK ModalUser::tick(HWND, UINT, UINT_PTR, DWORD) {
    ModalUser* const user = std::exchange(current_, nullptr); // Acting may pump messages itself.
    if (!user)
        return;
    const HWND window = FindWindowW(user->windowClass_, nullptr);
    // Without a visible window, or when act answers false, the user is put back to try again at
    // the next tick. Otherwise later ticks find nobody and do nothing.
    if (!IsWindowVisible(window) || !user->act_(window))
        current_ = user;
}

std::string textOf(HWND window) {
    wchar_t text[MAX_PATH]{};
    GetWindowTextW(window, text, MAX_PATH);
    return fromWide(text);
}

int countGdiObjects() {
    // Wine's GetGuiResources always answers 0, so try each slot of the handle table.
    int count = 0;
    for (UINT_PTR slot = 1; slot <= 0xFFFF; ++slot)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0;
    return count;
}

} // namespace lumaris::support
