#pragma once

#include <windows.h>

namespace lumaris::gui {

/// One call of a window procedure.
struct Message {
    HWND window;
    UINT id;
    WPARAM wParam;
    LPARAM lParam;

    LRESULT passTo(WNDPROC procedure) const { return CallWindowProcW(procedure, window, id, wParam, lParam); }
};

/// Sends the messages of a window to a handler for as long as it lives, then puts the window's own procedure back.
class Subclass {
public:
    class Handler {
    public:
        /// May delete the handler and its `Subclass`. `original` is the procedure that was replaced.
        virtual LRESULT handleMessage(const Message& message, WNDPROC original) = 0;

    protected:
        ~Handler() = default;
    };

    Subclass(HWND window, Handler& handler);
    ~Subclass();
    Subclass(const Subclass&) = delete;
    Subclass& operator=(const Subclass&) = delete;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam);

    HWND window_;
    Handler& handler_;
    WNDPROC original_ = nullptr;
};

} // namespace lumaris::gui
