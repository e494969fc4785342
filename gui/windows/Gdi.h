#pragma once

#include "base/windows/Win32.h"

namespace lumaris::gui {

/// Owns a font, a bitmap or any other GDI object. It must outlive each `MemoryContext` that it is selected into.
template <typename Handle>
using GdiObject = UniqueHandle<Handle, DeleteObject>;

/// An off-screen device context that lets go of whatever was selected into it before it dies.
class MemoryContext {
public:
    explicit MemoryContext(HDC compatibleWith = nullptr)
        : handle_(CreateCompatibleDC(compatibleWith)), initialState_(SaveDC(handle_)) {}

    ~MemoryContext() {
        RestoreDC(handle_, initialState_);
        DeleteDC(handle_);
    }

    MemoryContext(const MemoryContext&) = delete;
    MemoryContext& operator=(const MemoryContext&) = delete;

    HDC handle() const { return handle_; }
    void select(HGDIOBJ object) const { SelectObject(handle_, object); }

private:
    HDC handle_;
    int initialState_;
};

} // namespace lumaris::gui
