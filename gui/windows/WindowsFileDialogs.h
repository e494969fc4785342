#pragma once

#include "base/windows/Win32.h"
#include "gui/FileDialogs.h"

namespace lumaris::gui {

/// The system's dialog for opening or saving a file.
class WindowsOpenSaveDialog final : public OpenSaveDialog {
public:
    enum class Mode { open, save };

    WindowsOpenSaveDialog(HWND owner, Mode mode) : owner_(owner), mode_(mode) {}

    bool show() override;

private:
    HWND owner_;
    Mode mode_;
};

/// The shell's folder browser. The chosen path ends in one backslash.
class WindowsSelectFolderDialog final : public SelectFolderDialog {
public:
    explicit WindowsSelectFolderDialog(HWND owner) : owner_(owner) {}

    bool show() override;

private:
    HWND owner_;
};

} // namespace lumaris::gui
