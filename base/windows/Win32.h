#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

// What all code that calls Windows shares.

namespace lumaris {

std::wstring toWide(std::string_view text);
/// Stops at the first zero.
std::string fromWide(std::wstring_view text);

/// The library that this code is linked into, rather than the host's program.
HINSTANCE getModuleHandle() noexcept;

template <auto release>
struct HandleReleaser {
    template <typename Handle>
    void operator()(Handle handle) const noexcept {
        release(handle);
    }
};

/// Owns a Windows handle: `UniqueHandle<HMENU, DestroyMenu>`.
template <typename Handle, auto release>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleReleaser<release>>;

} // namespace lumaris
