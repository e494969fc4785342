/*
 * Finds the user's folders, tells files from directories and moves files, converting each path to
 * the wide text that Windows takes. A folder that the shell cannot name is replaced by a fallback,
 * so callers see no error.
 */
#include "base/files/FileSystem.h"
#include "base/files/Files.h"
#include "base/files/Paths.h"
#include "base/windows/Win32.h"

#include <shlobj.h>

namespace lumaris {

namespace {

std::optional<std::string> getSpecialFolder(int id) {
    LPITEMIDLIST location = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, id, &location)))
        return std::nullopt;
    // The shell leaves freeing the list to its caller, and the owner does it on both returns
    // below.
    const UniqueHandle<void*, CoTaskMemFree> owner(location);
    wchar_t path[MAX_PATH];
    if (!SHGetPathFromIDListW(location, path))
        return std::nullopt;
    return removeTrailingBackslash(fromWide(path));
}

} // namespace

std::string getAppDataFolder() {
    const auto folder = getSpecialFolder(CSIDL_APPDATA);
    return folder ? *folder : getProgramFilesFolder();
}

std::string getDocumentsFolder() {
    return getSpecialFolder(CSIDL_PERSONAL).value_or(R"(C:\My Documents)");
}

std::filesystem::path toSystemPath(const std::string& path) {
    return toWide(path);
}

bool fileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(toWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool directoryExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(toWide(path).c_str());
    // The failure value has every bit set, the directory bit included, so without the first test a
    // missing path would pass for a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool replaceFile(const std::string& from, const std::string& to) {
    // Without the flag the move would fail whenever `to` exists.
    return MoveFileExW(toWide(from).c_str(), toWide(to).c_str(), MOVEFILE_REPLACE_EXISTING);
}

} // namespace lumaris
