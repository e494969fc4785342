#include "gui/windows/WindowsInterface.h"

#include "gui/windows/WindowsFileDialogs.h"
#include "gui/windows/WindowsPopupMenu.h"
#include "gui/windows/WindowsText.h"
#include "gui/windows/WindowsTextEditor.h"
#include "gui/windows/WindowsTimer.h"

namespace lumaris::gui {

WindowsInterface::WindowsInterface(HWND window) : root_(*this, window) {}

WindowsInterface::~WindowsInterface() {
    shutDown();
}

std::unique_ptr<Text> WindowsInterface::createText() {
    return std::make_unique<WindowsText>();
}

std::unique_ptr<TextEditor> WindowsInterface::createTextEditor() {
    return std::make_unique<WindowsTextEditor>(*this, root_.window());
}

std::unique_ptr<PopupMenu> WindowsInterface::createPopupMenu() {
    return std::make_unique<WindowsPopupMenu>(root_.window());
}

std::unique_ptr<OpenSaveDialog> WindowsInterface::createOpenDialog() {
    return std::make_unique<WindowsOpenSaveDialog>(root_.window(), WindowsOpenSaveDialog::Mode::open);
}

std::unique_ptr<OpenSaveDialog> WindowsInterface::createSaveDialog() {
    return std::make_unique<WindowsOpenSaveDialog>(root_.window(), WindowsOpenSaveDialog::Mode::save);
}

std::unique_ptr<SelectFolderDialog> WindowsInterface::createSelectFolderDialog() {
    return std::make_unique<WindowsSelectFolderDialog>(root_.window());
}

std::unique_ptr<Timer> WindowsInterface::createTimer() {
    return std::make_unique<WindowsTimer>(root_);
}

int WindowsInterface::doubleClickDistance() const {
    return GetSystemMetrics(SM_CYDOUBLECLK);
}

int WindowsInterface::doubleClickTime() const {
    return static_cast<int>(GetDoubleClickTime());
}

bool WindowsInterface::showMessage(const std::string& text, MessageButtons buttons) {
    const bool asks = buttons == MessageButtons::okCancel;
    const wchar_t* title = asks ? L"Confirmation" : L"Information";
    const int answer = MessageBoxW(root_.window(), toWide(text).c_str(), title, asks ? MB_OKCANCEL : MB_OK);
    // A question that failed to show, or was swept away with its window, has not been agreed to.
    return asks && answer != IDOK;
}

void WindowsInterface::captureSystemMouse(bool capture) {
    if (capture)
        SetCapture(root_.window());
    else if (GetCapture() == root_.window())
        ReleaseCapture();
}

} // namespace lumaris::gui
