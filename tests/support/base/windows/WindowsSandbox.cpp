/*
 * Clears the plug-in's registry keys and folders on Windows, blocks the replacement of files by
 * holding them open, and drains the message queue. The held handles are shared state: makeReadOnly
 * adds to them and the next wipe closes them.
 */
#include "base/files/FileSystem.h"
#include "base/files/Paths.h"
#include "base/windows/Win32.h"
#include "tests/support/base/Sandbox.h"

#include <cstdlib>
#include <stdexcept>

namespace lumaris::support {

namespace {

// Wine lets root replace a file whatever its attributes, but not one that is held open.
std::vector<UniqueHandle<HANDLE, CloseHandle>> heldFiles;

} // namespace

void Sandbox::wipe() {
    if (!std::getenv("LUMARIS_THROWAWAY_PREFIX"))
        throw std::runtime_error("This test deletes the user's presets and settings: run it through scripts/test.");

    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        RegDeleteTreeW(root, L"Software\\Korvane");
    // Close the handles first: Windows does not delete a file that is open without delete sharing.
    heldFiles.clear();
    std::error_code ignored;
    for (const std::string& parent : {getAppDataFolder(), getDocumentsFolder()})
        std::filesystem::remove_all(toSystemPath(parent + "\\Korvane"), ignored);
}

void makeReadOnly(const std::string& path) {
    // Sharing for reading alone lets others read the file but not write, rename or delete it while
    // the handle lives.
    heldFiles.emplace_back(
        CreateFileW(toWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
}

void pumpMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace lumaris::support
