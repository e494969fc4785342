#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

namespace lumaris::host {

/// Stands in for the user at this thread's popup menus, message boxes and file dialogs. They hold up whoever opened
/// them, so their answers are given beforehand; one that has no answer waiting is cancelled.
class PopupResponder {
public:
    /// For a menu the captions down to an item ("Options > Wide"), for a message box "ok" or "cancel", and for a
    /// file dialog a path.
    void expect(std::string answer) { answers_.push_back(std::move(answer)); }
    /// Puts the answer before those already waiting.
    void expectFirst(std::string answer) { answers_.push_front(std::move(answer)); }
    std::size_t answersLeft() const { return answers_.size(); }

    /// Answers whatever is open. To be called from a window timer, which also fires inside modal loops.
    void poll();

    /// What has been shown since the last call: the text of each message box, and each menu item with its captions,
    /// followed by " [checked]" or " [disabled]".
    std::vector<std::string> takeShown();

    /// Throws `std::runtime_error` if an answer did not fit its menu.
    void throwIfFailed();

private:
    std::optional<std::string> takeAnswer();
    void answerMenu(HWND window);
    void answerDialog(HWND window);
    void list(HMENU menu, const std::string& captionsAbove);

    std::deque<std::string> answers_;
    std::vector<std::string> shown_;
    std::string failure_;
};

} // namespace lumaris::host
