#include "gui/windows/WindowsControl.h"

#include "base/platform/IntervalTimer.h"
#include "gui/Timer.h"
#include "gui/UserInterface.h"

#include <windowsx.h>

namespace lumaris::gui {
namespace {

/// Posted at creation, to take the keyboard focus once the host has finished setting up its own window.
constexpr UINT takeFocusMessage = WM_APP;

bool isKeyDown(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

Modifiers modifiersOf(const Message& message) {
    const auto reports = [keys = GET_KEYSTATE_WPARAM(message.wParam)](int mask) { return (keys & mask) != 0; };
    const std::pair<Modifiers::Flag, bool> states[] = {
        {Modifiers::shift, reports(MK_SHIFT)},
        {Modifiers::alt, isKeyDown(VK_MENU)},
        {Modifiers::ctrl, reports(MK_CONTROL)},
        {Modifiers::leftButton, reports(MK_LBUTTON)},
        {Modifiers::rightButton, reports(MK_RBUTTON)},
        {Modifiers::middleButton, reports(MK_MBUTTON)},
        {Modifiers::doubleClick, message.id == WM_LBUTTONDBLCLK},
        {Modifiers::windowsKey, isKeyDown(VK_LWIN) || isKeyDown(VK_RWIN)},
    };
    Modifiers modifiers;
    for (const auto& [flag, isSet] : states)
        if (isSet)
            modifiers = modifiers.with(flag);
    return modifiers;
}

Point pointOf(const Message& message) {
    return {GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
}

/// Keeps the host's keyboard shortcuts working while the editor has the focus.
LRESULT forwardKeyToHost(const Message& message, WNDPROC fallback) {
    const HWND hostWindow = GetAncestor(message.window, GA_ROOT);
    if (!hostWindow || hostWindow == message.window)
        return message.passTo(fallback);
    return SendMessageW(hostWindow, message.id, message.wParam, message.lParam);
}

} // namespace

WindowsControl::WindowsControl(UserInterface& owner, HWND window) : RootControl(owner), window_(window) {
    PostMessageW(window_, takeFocusMessage, 0, 0);
    followWindowBounds();
    SetTimer(window_, pollTimerId, pollIntervalMs, nullptr);
}

WindowsControl::~WindowsControl() {
    KillTimer(window_, pollTimerId);
    while (!timers_.empty())
        removeTimer(timers_.begin()->first);
}

void WindowsControl::addTimer(int id, Timer& timer) {
    timers_[id] = &timer;
    SetTimer(window_, static_cast<UINT_PTR>(id), static_cast<UINT>(timer.interval.get()), nullptr);
}

void WindowsControl::removeTimer(int id) {
    if (timers_.erase(id) > 0)
        KillTimer(window_, static_cast<UINT_PTR>(id));
}

void WindowsControl::layout() {
    backBuffer_.setSize(width(), height());
    SetWindowPos(window_, nullptr, 0, 0, width(), height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowsControl::setFocusChild(Control* /*child*/) {
    SetFocus(window_);
}

void WindowsControl::invalidateInParent(Rect rect) {
    RootControl::invalidateInParent(rect);
    const RECT area{rect.left, rect.top, rect.right, rect.bottom};
    InvalidateRect(window_, &area, FALSE);
}

LRESULT WindowsControl::handleMessage(const Message& message, WNDPROC original) {
    switch (message.id) {
    case WM_PAINT: paintWindow(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PRINTCLIENT: paintTo(reinterpret_cast<HDC>(message.wParam)); return 1;
    case WM_WINDOWPOSCHANGED: followWindowBounds(); return 0;
    case WM_KEYDOWN:
    case WM_KEYUP: return forwardKeyToHost(message, original);
    case WM_TIMER: tick(static_cast<int>(message.wParam)); return 0;
    case takeFocusMessage: setFocusChild(nullptr); return 0;
    default: return handleMouseMessage(message) ? 0 : message.passTo(original);
    }
}

bool WindowsControl::handleMouseMessage(const Message& message) {
    switch (message.id) {
    case WM_MOUSEMOVE: ui().mouseMove(pointOf(message), modifiersOf(message)); return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: ui().mouseDown(MouseButton::left, pointOf(message), modifiersOf(message)); return true;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: ui().mouseDown(MouseButton::right, pointOf(message), modifiersOf(message)); return true;
    case WM_LBUTTONUP: ui().mouseUp(MouseButton::left, pointOf(message), modifiersOf(message)); return true;
    case WM_RBUTTONUP: ui().mouseUp(MouseButton::right, pointOf(message), modifiersOf(message)); return true;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: turnWheel(message); return true;
    case WM_CANCELMODE: ui().cancelMouse(); return true;
    default: return false;
    }
}

void WindowsControl::turnWheel(const Message& message) {
    const bool isVerticalWheel = message.id == WM_MOUSEWHEEL;
    WheelAccelerator& wheel = isVerticalWheel ? verticalWheel_ : horizontalWheel_;
    WheelTurn turn = wheel.turn(GET_WHEEL_DELTA_WPARAM(message.wParam), millisecondClock());

    Modifiers modifiers = modifiersOf(message);
    const bool turnedSideways = isVerticalWheel && modifiers.has(Modifiers::shift) && modifiers.has(Modifiers::ctrl);
    if (turnedSideways)
        modifiers = modifiers.without(Modifiers::shift | Modifiers::ctrl);
    turn.vertical = isVerticalWheel && !turnedSideways;

    const Point onScreen = pointOf(message);
    POINT inWindow{onScreen.x, onScreen.y};
    ScreenToClient(window_, &inWindow);
    ui().mouseWheel({inWindow.x, inWindow.y}, modifiers, turn);
}

void WindowsControl::paintWindow() {
    PAINTSTRUCT painting{};
    paintTo(BeginPaint(window_, &painting));
    EndPaint(window_, &painting);
}

void WindowsControl::paintTo(HDC target) {
    paintDirtyArea(backBuffer_.getCanvas());
    backBuffer_.paintTo(target, {});
}

void WindowsControl::followWindowBounds() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (GetWindowPlacement(window_, &placement)) {
        const RECT& area = placement.rcNormalPosition;
        bounds = Rect{area.left, area.top, area.right, area.bottom};
    }
}

void WindowsControl::tick(int timerId) {
    if (timerId != pollTimerId) {
        if (const auto found = timers_.find(timerId); found != timers_.end())
            found->second->tickEvent.fire();
        return;
    }
    const Weak self(this);
    if (isHovered() && isPointerOutside())
        ui().mouseLeft();
    if (self)
        ui().dispatchEvents();
}

bool WindowsControl::isPointerOutside() const {
    POINT pointer{};
    RECT area{};
    return GetCursorPos(&pointer) && GetWindowRect(window_, &area) && !PtInRect(&area, pointer);
}

} // namespace lumaris::gui
