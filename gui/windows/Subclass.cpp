#include "gui/windows/Subclass.h"

#include <exception>

namespace lumaris::gui {
namespace {

WNDPROC exchangeProcedure(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

} // namespace

Subclass::Subclass(HWND window, Handler& handler) : window_(window), handler_(handler) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    original_ = exchangeProcedure(window_, procedure);
}

Subclass::~Subclass() {
    exchangeProcedure(window_, original_);
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
}

LRESULT CALLBACK Subclass::procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    const Message message{window, id, wParam, lParam};
    const auto* self = reinterpret_cast<Subclass*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    try {
        if (self)
            return self->handler_.handleMessage(message, self->original_);
    } catch (const std::exception&) {
        // Unwinding through Windows would take the host down; the message gets the default treatment instead.
    }
    return DefWindowProcW(window, id, wParam, lParam);
}

} // namespace lumaris::gui
