#pragma once

#include "gui/UserInterface.h"
#include "gui/windows/WindowsControl.h"

namespace lumaris::gui {

/// The user interface of one editor window on Windows. It takes over the window's messages for as long as it lives, on
/// the thread that owns the window.
class WindowsInterface final : public UserInterface {
public:
    explicit WindowsInterface(HWND window);
    ~WindowsInterface() override;

    Control& getRootControl() override { return root_; }
    std::unique_ptr<Text> createText() override;
    std::unique_ptr<TextEditor> createTextEditor() override;
    std::unique_ptr<PopupMenu> createPopupMenu() override;
    std::unique_ptr<OpenSaveDialog> createOpenDialog() override;
    std::unique_ptr<OpenSaveDialog> createSaveDialog() override;
    std::unique_ptr<SelectFolderDialog> createSelectFolderDialog() override;
    std::unique_ptr<Timer> createTimer() override;

    int doubleClickDistance() const override;
    int doubleClickTime() const override;
    bool showMessage(const std::string& text, MessageButtons buttons) override;

private:
    void captureSystemMouse(bool capture) override;

    WindowsControl root_;
};

} // namespace lumaris::gui
