#include "gui/windows/WindowsFileDialogs.h"

#include "base/files/Paths.h"

#include <algorithm>
#include <array>
#include <commdlg.h>
#include <shlobj.h>

namespace lumaris::gui {
namespace {

using PathBuffer = std::array<wchar_t, MAX_PATH>;

/// A scope that is never copied, so that its destructor undoes its work once.
class Pinned {
public:
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
};

/// Keeps OLE initialised. It leaves alone a thread on which the host runs COM in another mode.
class OleScope : Pinned {
public:
    ~OleScope() {
        if (initialised_)
            OleUninitialize();
    }

private:
    bool initialised_ = SUCCEEDED(OleInitialize(nullptr));
};

/// Windows wants each name and pattern ended by a zero, and the list by another.
std::wstring toFilterList(std::string_view filter) {
    std::wstring list = toWide(filter) + L'|';
    std::ranges::replace(list, L'|', L'\0');
    return list;
}

/// The current folder belongs to the whole process, and a host may read and write relative paths. The open dialog may
/// move it although asked not to, and the folder dialog cannot be asked, so each dialog puts it back.
class CurrentFolderKept : Pinned {
public:
    ~CurrentFolderKept() {
        if (!folder_.empty())
            SetCurrentDirectoryW(folder_.c_str());
    }

private:
    static std::wstring currentFolder() {
        const DWORD size = GetCurrentDirectoryW(0, nullptr);
        std::wstring folder(size, L'\0');
        const DWORD length = GetCurrentDirectoryW(size, folder.data());
        folder.resize(length < size ? length : 0);
        return folder;
    }

    const std::wstring folder_ = currentFolder();
};

int CALLBACK selectStartFolder(HWND dialog, UINT message, LPARAM, LPARAM startFolder) {
    if (message == BFFM_INITIALIZED)
        SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, startFolder);
    return 0;
}

} // namespace

bool WindowsOpenSaveDialog::show() {
    const std::wstring filterList = toFilterList(filter);
    const std::wstring folder = toWide(initialFolder);
    const std::wstring extension = toWide(defaultExtension);
    PathBuffer chosen{};
    OPENFILENAMEW request{.lStructSize = sizeof(request),
                          .hwndOwner = owner_,
                          .lpstrFilter = filterList.c_str(),
                          .lpstrFile = chosen.data(),
                          .nMaxFile = chosen.size(),
                          .lpstrInitialDir = folder.c_str(),
                          .Flags = OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR,
                          .lpstrDefExt = extension.c_str()};
    const CurrentFolderKept keptFolder;
    if (!(mode_ == Mode::save ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request)))
        return false;
    path = fromWide(chosen.data());
    return true;
}

bool WindowsSelectFolderDialog::show() {
    const bool isDriveRoot = path.ends_with(":\\");
    const std::wstring startFolder = toWide(isDriveRoot ? path : removeTrailingBackslash(path));
    const std::wstring prompt = toWide(title.empty() || title.ends_with(':') ? title : title + ':');
    PathBuffer displayName{};
    BROWSEINFOW request{.hwndOwner = owner_,
                        .pszDisplayName = displayName.data(),
                        .lpszTitle = prompt.c_str(),
                        .ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE,
                        .lpfn = selectStartFolder,
                        .lParam = reinterpret_cast<LPARAM>(startFolder.c_str())};

    const CurrentFolderKept keptFolder;
    const OleScope ole;
    const UniqueHandle<LPITEMIDLIST, CoTaskMemFree> item(SHBrowseForFolderW(&request));
    PathBuffer chosen{};
    if (!item || !SHGetPathFromIDListW(item.get(), chosen.data()))
        return false;
    path = addTrailingBackslash(fromWide(chosen.data()));
    return true;
}

} // namespace lumaris::gui
