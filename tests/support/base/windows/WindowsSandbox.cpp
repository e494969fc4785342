#include "base/files/FileSystem.h"
#include "base/files/Paths.h"
#include "base/windows/Win32.h"
#include "tests/support/base/Sandbox.h"

#include <cstdlib>
#include <stdexcept>

namespace lumaris::support {

namespace fs = std::filesystem;

void Sandbox::wipe() {
    if (!std::getenv("LUMARIS_THROWAWAY_PREFIX"))
        throw std::runtime_error("This test deletes the user's presets and settings: run it through scripts/test.");

    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        RegDeleteTreeW(root, L"Software\\Korvane");
    for (const std::string& parent : {getAppDataFolder(), getDocumentsFolder()}) {
        const fs::path folder = toSystemPath(parent + "\\Korvane");
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(folder, ignored))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(folder, ignored);
    }
}

void pumpMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace lumaris::support
