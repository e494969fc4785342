#include "gui/windows/WindowsTextEditor.h"

#include "gui/windows/WindowsText.h"

namespace lumaris::gui {
namespace {

DWORD styleFor(Alignment alignment) {
    if (alignment == Alignment::left)
        return ES_LEFT;
    return alignment == Alignment::centre ? ES_CENTER : ES_RIGHT;
}

} // namespace

WindowsTextEditor::Box::Box(WindowsTextEditor& editor)
    : font(createFont(editor.text())), window(editor.createBoxWindow()), subclass(window.get(), editor) {}

HWND WindowsTextEditor::createBoxWindow() const {
    return CreateWindowExW(0, L"EDIT", toWide(text().text.get()).c_str(),
                           WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | styleFor(alignment), bounds.left, bounds.top,
                           bounds.width(), bounds.height(), parent_, nullptr, getModuleHandle(), nullptr);
}

void WindowsTextEditor::open() {
    const Box& box = box_.emplace(*this);
    SendMessageW(box.window.get(), WM_SETFONT, reinterpret_cast<WPARAM>(box.font.get()), TRUE);
    SetFocus(box.window.get());
    selectAll();
}

void WindowsTextEditor::close() {
    box_.reset();
}

void WindowsTextEditor::selectAll() {
    if (box_)
        SendMessageW(box_->window.get(), EM_SETSEL, 0, -1);
}

void WindowsTextEditor::commitText() {
    if (!box_)
        return;
    std::wstring typed(static_cast<std::size_t>(GetWindowTextLengthW(box_->window.get())) + 1, L'\0');
    GetWindowTextW(box_->window.get(), typed.data(), static_cast<int>(typed.size()));
    text().text = fromWide(typed);
}

LRESULT WindowsTextEditor::handleMessage(const Message& message, WNDPROC original) {
    const Weak self(this);
    const LRESULT answer = message.passTo(original);
    // Inside a host's dialog, Enter and Escape would otherwise go to the dialog's buttons.
    if (message.id == WM_GETDLGCODE)
        return answer | DLGC_WANTALLKEYS;
    if (message.id == WM_KEYDOWN && self)
        keyPressed(message.wParam);
    return answer;
}

void WindowsTextEditor::keyPressed(WPARAM key) {
    if (key == VK_RETURN)
        enterPressed();
    else if (key == VK_ESCAPE)
        escapePressed();
    else if (key == 'A' && GetKeyState(VK_CONTROL) < 0)
        selectAll();
}

} // namespace lumaris::gui
