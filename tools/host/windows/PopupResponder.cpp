/*
 * Answers the menus and dialogs that a plug-in opens, so that a program can run without a user.
 * Each poll looks for one open popup, notes what it shows in shown_, takes the next queued answer
 * and posts the matching keys or button. Callers collect the texts with takeShown and learn of an
 * impossible menu answer from throwIfFailed. Polling has to happen on the thread that owns the
 * popups, while their own message loops run.
 */
#include "tools/host/windows/PopupResponder.h"

#include "base/windows/Win32.h"

#include <stdexcept>
#include <utility>

#include <dlgs.h>

namespace lumaris::host {
namespace {

constexpr std::wstring_view menuClass = L"#32768";
constexpr std::wstring_view dialogClass = L"#32770";
constexpr int messageTextId = 0xFFFF;
constexpr int longestText = 2048;
const std::string levelSeparator = " > ";

struct MenuItem {
    std::string caption;
    UINT state;
    HMENU submenu;
};

/// The items that the arrow keys stop at, which leaves out the separators.
std::vector<MenuItem> itemsOf(HMENU menu) {
    std::vector<MenuItem> items;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t caption[longestText]{};
        // Fresh for each item, because GetMenuItemInfoW overwrites cch with the caption's length.
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = caption;
        info.cch = longestText;
        if (GetMenuItemInfoW(menu, position, TRUE, &info) && !(info.fType & MFT_SEPARATOR))
            items.push_back({fromWide(caption), info.fState, info.hSubMenu});
    }
    return items;
}

/// The keys that choose the item; none if the menu has no such item, or it is disabled.
std::vector<WPARAM> keysToChoose(HMENU menu, const std::string& captions) {
    // Starts from the first item and adds one step down for each item passed, disabled ones too.
    // For "Mode > B", with Mode second in the menu and B second in Mode, the keys are Home, Down,
    // Right, Home, Down, Return.
    std::vector<WPARAM> keys{VK_HOME};
    for (const MenuItem& item : itemsOf(menu)) {
        // A disabled match is passed over, so a later enabled item with the same caption can still
        // be chosen.
        if (!item.submenu && captions == item.caption && !(item.state & MFS_DISABLED)) {
            keys.push_back(VK_RETURN);
            return keys;
        }
        if (const auto prefix = item.caption + levelSeparator; item.submenu && captions.starts_with(prefix)) {
            const auto rest = keysToChoose(item.submenu, captions.substr(prefix.size()));
            keys.push_back(VK_RIGHT);
            keys.insert(keys.end(), rest.begin(), rest.end());
            // An empty rest means that the submenu lacks the item, so the keys that lead there are
            // dropped too.
            return rest.empty() ? rest : keys;
        }
        keys.push_back(VK_DOWN);
    }
    return {};
}

HWND findOpenWindow(std::wstring_view className) {
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, std::wstring(className).c_str(), nullptr)))
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() && IsWindowVisible(window) &&
            IsWindowEnabled(window))
            break;
    return window;
}

HWND fileNameField(HWND dialog) {
    // Null for a dialog without a file name field, which answerDialog then treats as a message.
    const HWND comboBox = GetDlgItem(dialog, cmb13);
    return comboBox ? comboBox : GetDlgItem(dialog, edt1);
}

} // namespace

void PopupResponder::poll() {
    if (const HWND menu = findOpenWindow(menuClass))
        answerMenu(menu);
    else if (const HWND dialog = findOpenWindow(dialogClass))
        answerDialog(dialog);
}

std::vector<std::string> PopupResponder::takeShown() {
    return std::exchange(shown_, {});
}

void PopupResponder::throwIfFailed() {
    // The exchange clears the failure, so it is thrown once.
    if (!failure_.empty())
        throw std::runtime_error(std::exchange(failure_, {}));
}

std::optional<std::string> PopupResponder::takeAnswer() {
    if (answers_.empty())
        return std::nullopt;
    std::string answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

void PopupResponder::answerMenu(HWND window) {
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
    // Listed before the keys are posted, as the menu may be gone afterwards.
    list(menu, "");

    const auto answer = takeAnswer();
    auto keys = answer ? keysToChoose(menu, *answer) : std::vector<WPARAM>{};
    if (answer && keys.empty())
        failure_ = "the menu has no item \"" + *answer + "\" that can be chosen";
    // Without an answer, or with one that cannot be chosen, Escape closes the menu so that its
    // loop does not wait forever.
    if (keys.empty())
        keys = {VK_ESCAPE};
    for (const WPARAM key : keys)
        PostMessageW(window, WM_KEYDOWN, key, 0);
}

void PopupResponder::answerDialog(HWND window) {
    wchar_t message[longestText]{};
    const HWND fileName = fileNameField(window);
    if (!fileName && GetDlgItemTextW(window, messageTextId, message, longestText) > 0)
        shown_.push_back(fromWide(message));

    const std::string answer = takeAnswer().value_or("cancel");
    if (fileName)
        SetWindowTextW(fileName, toWide(answer).c_str());
    // Any answer but "cancel" confirms: "ok" presses Yes where there is such a button and OK
    // elsewhere. In a file dialog the answer is also the name entered.
    const bool cancels = answer == "cancel";
    const bool asksYesOrNo = GetDlgItem(window, IDYES) != nullptr;
    const int button = asksYesOrNo ? (cancels ? IDNO : IDYES) : (cancels ? IDCANCEL : IDOK);
    PostMessageW(window, WM_COMMAND, button, 0);
}

// Lists only items without a submenu, under their full path, such as "Mode > B [checked]". The
// marks in brackets are not part of the caption that an answer must give.
void PopupResponder::list(HMENU menu, const std::string& captionsAbove) {
    for (const MenuItem& item : itemsOf(menu)) {
        const std::string captions = captionsAbove + item.caption;
        if (item.submenu)
            list(item.submenu, captions + levelSeparator);
        else
            shown_.push_back(captions + (item.state & MFS_CHECKED ? " [checked]" : "") +
                             (item.state & MFS_DISABLED ? " [disabled]" : ""));
    }
}

} // namespace lumaris::host
