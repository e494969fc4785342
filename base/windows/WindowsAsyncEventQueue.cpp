#include "base/platform/AsyncEventQueue.h"

#include "base/windows/WindowClass.h"

namespace lumaris {

namespace {

/// Posts messages to a hidden window, which belongs to the creating thread.
class WindowsAsyncEventQueue final : public AsyncEventQueue {
public:
    WindowsAsyncEventQueue()
        : window_(CreateWindowExW(0, class_.name(), L"", 0, 0, 0, 0, 0, nullptr, nullptr, getModuleHandle(), nullptr)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }

    ~WindowsAsyncEventQueue() override {
        // Only its own thread can destroy a window. When a host closes us on another, the window outlives this object
        // and perhaps the library, so it must point at neither.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        if (window_ && !DestroyWindow(window_)) {
            const auto systemProcedure = GetProcAddress(GetModuleHandleW(L"user32"), "DefWindowProcW");
            SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProcedure));
            PostMessageW(window_, WM_CLOSE, 0, 0);
        }
    }

    void post(std::int64_t id, std::int64_t value) override {
        if (window_)
            PostMessageW(window_, WM_APP, static_cast<WPARAM>(id), value);
    }

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_APP)
            if (auto* queue = reinterpret_cast<WindowsAsyncEventQueue*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
                queue->deliver(static_cast<std::int64_t>(wParam), lParam);
        return DefWindowProcW(window, message, wParam, lParam);
    }

    static WindowClass& windowClass() {
        static WindowClass instance({.lpfnWndProc = windowProcedure, .lpszClassName = L"KV_QueueWindow"});
        return instance;
    }

    WindowClass::Use class_{windowClass()};
    HWND window_;
};

} // namespace

std::unique_ptr<AsyncEventQueue> AsyncEventQueue::create() {
    return std::make_unique<WindowsAsyncEventQueue>();
}

} // namespace lumaris
