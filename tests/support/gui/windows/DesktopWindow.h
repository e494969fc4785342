#pragma once

#include "gui/windows/UIWindow.h"
#include "gui/windows/WindowsInterface.h"

#include <functional>
#include <optional>

namespace lumaris::support {

/// A real editor window inside a top-level window that plays the host.
class DesktopWindow {
public:
    static constexpr gui::Rect hostBounds{100, 50, 1100, 650};
    static constexpr gui::Rect editorBounds{10, 20, 210, 120};

    DesktopWindow();

    HWND handle() const { return window->handle(); }
    gui::Control& root() { return ui->getRootControl(); }

    /// Sends the editor a mouse message for a point in its own coordinates.
    void sendMouse(UINT message, gui::Point point, WPARAM keysAndDelta = 0) const;
    /// The colour on the screen once pending painting is done.
    gui::Colour colourAt(gui::Point point) const;

    UniqueHandle<HWND, DestroyWindow> host;
    std::optional<gui::UIWindow> window;
    std::optional<gui::WindowsInterface> ui;
};

/// Runs the message loop until `done` answers true, and says whether it did so within ten seconds.
bool pumpUntil(const std::function<bool()>& done);

/// Plays the user of a menu or dialog. While it lives, any message loop calls `act` now and then with the
/// visible top-level window of that class, until `act` answers true.
class ModalUser {
public:
    static constexpr wchar_t menuClass[] = L"#32768";
    static constexpr wchar_t dialogClass[] = L"#32770";

    ModalUser(const wchar_t* windowClass, std::function<bool(HWND)> act);
    ~ModalUser();
    ModalUser(const ModalUser&) = delete;
    ModalUser& operator=(const ModalUser&) = delete;

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD);

    static inline ModalUser* current_ = nullptr;
    const wchar_t* windowClass_;
    std::function<bool(HWND)> act_;
    UINT_PTR timer_;
};

std::string textOf(HWND window);

/// How many GDI objects the process holds.
int countGdiObjects();

} // namespace lumaris::support
