#include "base/windows/Win32.h"

#include "base/Text.h"
#include "base/platform/IntervalTimer.h"
#include "base/platform/Shell.h"

#include <mmsystem.h>
#include <shellapi.h>

// The linker places this symbol at the start of the module, which is what a module handle points to.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace lumaris {

std::wstring toWide(std::string_view text) {
    const std::u16string units = utf8ToUtf16(text);
    return {units.begin(), units.end()};
}

std::string fromWide(std::wstring_view text) {
    return utf16ToUtf8(std::u16string(text.begin(), text.end()));
}

HINSTANCE getModuleHandle() noexcept {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::uint32_t millisecondClock() noexcept {
    return timeGetTime();
}

void sleepMs(int durationMs) {
    Sleep(static_cast<DWORD>(durationMs));
}

void shellOpen(const std::string& target) {
    ShellExecuteW(nullptr, nullptr, toWide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace lumaris
