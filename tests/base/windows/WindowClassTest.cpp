/*
 * Checks that a window class is registered with Windows while at least one Use of it exists, and
 * is unregistered when the last one goes.
 */
#include "base/windows/WindowClass.h"

#include <gtest/gtest.h>

#include <optional>

namespace lumaris {
namespace {

TEST(WindowClass, IsRegisteredWhileAnyoneUsesIt) {
    WindowClass windowClass({.lpfnWndProc = DefWindowProcW, .lpszClassName = L"Probe"});
    const auto isRegistered = [] {
        WNDCLASSW found;
        return GetClassInfoW(getModuleHandle(), L"Probe", &found) != 0;
    };
    // Two users, so that ending the first must not unregister the class.
    std::optional<WindowClass::Use> first(windowClass), second(windowClass);
    first.reset();
    EXPECT_TRUE(isRegistered());
    second.reset();
    EXPECT_FALSE(isRegistered());
}

} // namespace
} // namespace lumaris
