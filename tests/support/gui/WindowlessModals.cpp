/*
 * Answers menus, dialogs, message boxes and edit boxes from what a test has set up beforehand.
 * Menu and dialog answers wait in two queues, and each one shown takes the first entry of its
 * queue or counts as dismissed. Menus, dialogs and message boxes record what they were shown with,
 * settle their answer, and then pass through runModalLoop, where a test's callback can act while
 * they are open. An edit box instead stays open and is reached through a weak reference until it
 * closes.
 */
#include "gui/FileDialogs.h"
#include "gui/text/Menu.h"
#include "gui/text/Text.h"
#include "gui/text/TextEditor.h"
#include "tests/support/gui/WindowlessInterface.h"

#include <gtest/gtest.h>

// The half of the windowless interface that stands in for the system's menus, dialogs, message boxes and edit boxes.

namespace lumaris::support {

using namespace gui;

namespace {

// The entry leaves the queue before it is used, so a modal opened while this one is still showing
// gets the next answer.
template <typename T>
std::optional<T> takeFirst(std::deque<T>& queue) {
    if (queue.empty())
        return std::nullopt;
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

// A hidden item hides its whole submenu, while a disabled one still has its children listed. Marks
// are not part of the prefix: a checked "Sync" with a child "Dotted" gives "Sync [x]" and
// "Sync/Dotted".
void listItems(const Menu& menu, const std::string& prefix, std::vector<std::string>& lines) {
    for (int i = 0; i < menu.getItemCount(); ++i) {
        const MenuItem& item = menu.getItem(i);
        if (!item.visible)
            continue;
        lines.push_back(prefix + item.caption + (item.checked ? " [x]" : "") + (item.enabled ? "" : " [off]"));
        listItems(item, prefix + item.caption + "/", lines);
    }
}

// Needs at least one caption. The first visible, enabled item with the right caption decides: if
// the rest of the path is not below it, a later item of the same name is not tried.
MenuItem* findChoosable(const Menu& menu, std::span<const std::string> captions) {
    for (int i = 0; i < menu.getItemCount(); ++i) {
        MenuItem& item = menu.getItem(i);
        if (item.visible && item.enabled && item.caption == captions.front())
            return captions.size() == 1 ? &item : findChoosable(item, captions.subspan(1));
    }
    return nullptr;
}

} // namespace

class WindowlessInterface::ScriptedMenu final : public PopupMenu {
public:
    explicit ScriptedMenu(WindowlessInterface& ui) : ui_(ui) {}

private:
    MenuItem* track(Rect anchor) override {
        ui_.lastMenuAnchor = anchor;
        ui_.lastMenu.clear();
        // The list must be complete before the answer runs, because chooseFromNextMenu prints it
        // when it finds no item.
        listItems(*this, {}, ui_.lastMenu);
        const auto answer = takeFirst(ui_.menuAnswers_);
        // Held weakly, because the callback in the modal loop may delete the chosen item; the menu
        // then returns null, as if dismissed.
        const Weak chosen(answer ? (*answer)(*this) : nullptr);
        ui_.runModalLoop();
        return chosen;
    }

    WindowlessInterface& ui_;
};

class WindowlessInterface::ScriptedFileDialog final : public OpenSaveDialog {
public:
    ScriptedFileDialog(WindowlessInterface& ui, DialogRequest::Kind kind) : ui_(ui), kind_(kind) {}

    bool show() override { return ui_.runDialog({kind_, initialFolder, filter, defaultExtension}, path); }

private:
    WindowlessInterface& ui_;
    DialogRequest::Kind kind_;
};

class WindowlessInterface::ScriptedFolderDialog final : public SelectFolderDialog {
public:
    explicit ScriptedFolderDialog(WindowlessInterface& ui) : ui_(ui) {}

    bool show() override {
        // The request copies the path as the starting folder before runDialog can overwrite it
        // with the answer.
        return ui_.runDialog({.kind = DialogRequest::Kind::folder, .folder = path, .title = title}, path);
    }

private:
    WindowlessInterface& ui_;
};

class WindowlessInterface::EditBox final : public TextEditor {
public:
    explicit EditBox(WindowlessInterface& ui) : TextEditor(ui), owner_(ui) {}

    std::string contents;

private:
    // Typing changes only this copy; the text itself changes in commitText.
    void open() override {
        contents = text().text;
        owner_.editBox_ = this;
    }

    void close() override {
        // Another box may have opened since and taken the place, which must then stay as it is.
        if (owner_.editBox_ == this)
            owner_.editBox_ = nullptr;
    }

    void selectAll() override {}
    void commitText() override { text().text = contents; }

    WindowlessInterface& owner_;
};

std::unique_ptr<PopupMenu> WindowlessInterface::createPopupMenu() {
    return std::make_unique<ScriptedMenu>(*this);
}

std::unique_ptr<OpenSaveDialog> WindowlessInterface::createOpenDialog() {
    return std::make_unique<ScriptedFileDialog>(*this, DialogRequest::Kind::open);
}

std::unique_ptr<OpenSaveDialog> WindowlessInterface::createSaveDialog() {
    return std::make_unique<ScriptedFileDialog>(*this, DialogRequest::Kind::save);
}

std::unique_ptr<SelectFolderDialog> WindowlessInterface::createSelectFolderDialog() {
    return std::make_unique<ScriptedFolderDialog>(*this);
}

std::unique_ptr<TextEditor> WindowlessInterface::createTextEditor() {
    return std::make_unique<EditBox>(*this);
}

// The held buttons are forgotten because a modal loop swallows their release, so the release that
// ends a click does nothing afterwards. The callback is taken out before it runs, so a modal that
// it opens does not run it again, and it can set one for the next.
void WindowlessInterface::runModalLoop() {
    heldButtons_ = 0;
    if (const auto meanwhile = std::exchange(duringNextModal, {}))
        meanwhile();
}

// Without an answer the path keeps its value and the result is false.
bool WindowlessInterface::runDialog(DialogRequest request, std::string& path) {
    dialogs.push_back(std::move(request));
    const auto answer = takeFirst(dialogAnswers_);
    runModalLoop();
    if (answer)
        path = *answer;
    return answer.has_value();
}

bool WindowlessInterface::showMessage(const std::string& text, MessageButtons buttons) {
    messages.push_back(text);
    // True means cancelled, which only a box with a cancel button can be. It is settled before the
    // callback runs, so a change made there counts from the next box on.
    const bool cancelled = buttons == MessageButtons::okCancel && cancelConfirmations;
    runModalLoop();
    return cancelled;
}

void WindowlessInterface::answerNextMenu(std::function<MenuItem*(Menu&)> answer) {
    menuAnswers_.push_back(std::move(answer));
}

void WindowlessInterface::chooseFromNextMenu(std::vector<std::string> captions) {
    answerNextMenu([this, captions = std::move(captions)](Menu& menu) {
        MenuItem* item = findChoosable(menu, captions);
        // The expectation does not stop the test: the null item goes back to the menu, which is
        // dismissed.
        EXPECT_TRUE(item) << "Cannot choose " << testing::PrintToString(captions) << " from "
                          << testing::PrintToString(lastMenu);
        return item;
    });
}

std::optional<std::string> WindowlessInterface::editedText() const {
    return editBox_ ? std::optional(editBox_->contents) : std::nullopt;
}

void WindowlessInterface::type(std::string text) {
    // A failed assertion leaves only this function, and the test goes on.
    ASSERT_TRUE(editBox_) << "No edit box is open";
    editBox_->contents = std::move(text);
}

void WindowlessInterface::pressEnter() {
    ASSERT_TRUE(editBox_) << "No edit box is open";
    editBox_->enterPressed();
}

void WindowlessInterface::pressEscape() {
    ASSERT_TRUE(editBox_) << "No edit box is open";
    editBox_->escapePressed();
}

} // namespace lumaris::support
