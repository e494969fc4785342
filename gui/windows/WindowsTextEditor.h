#pragma once

#include "gui/text/TextEditor.h"
#include "gui/windows/Gdi.h"
#include "gui/windows/Subclass.h"

#include <optional>

namespace lumaris::gui {

/// Edits text in a native single-line edit box, a child of the editor window. An open box closes with its editor.
class WindowsTextEditor final : public TextEditor, private Subclass::Handler {
public:
    WindowsTextEditor(UserInterface& owner, HWND parent) : TextEditor(owner), parent_(parent) {}

private:
    /// Declared in the order that lets the box die before its font, and stop reporting before it dies.
    struct Box {
        explicit Box(WindowsTextEditor& editor);

        GdiObject<HFONT> font;
        UniqueHandle<HWND, DestroyWindow> window;
        Subclass subclass;
    };

    void open() override;
    void close() override;
    void selectAll() override;
    void commitText() override;

    LRESULT handleMessage(const Message& message, WNDPROC original) override;
    void keyPressed(WPARAM key);
    HWND createBoxWindow() const;

    HWND parent_;
    std::optional<Box> box_;
};

} // namespace lumaris::gui
