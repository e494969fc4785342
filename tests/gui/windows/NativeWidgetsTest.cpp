/*
 * Opens real Windows menus, edit boxes, message boxes and file dialogs and operates them as a user
 * would. Showing a menu or dialog blocks the test, so a ModalUser is set up beforehand and its
 * callback acts on the window once that is open. The checks then cover the answer, the events
 * raised and what the process is left with: its current folder, its COM state and its GDI objects.
 * The last test stands outside the fixture because it needs to create and destroy whole desktops
 * itself.
 */
#include "base/files/Files.h"
#include "base/files/Paths.h"
#include "base/windows/Win32.h"
#include "gui/FileDialogs.h"
#include "gui/text/Menu.h"
#include "gui/text/Text.h"
#include "gui/text/TextEditor.h"
#include "tests/support/base/Sandbox.h"
#include "tests/support/gui/windows/DesktopWindow.h"

#include <dlgs.h>
#include <gtest/gtest.h>
#include <objbase.h>

namespace lumaris::gui {
namespace {

using support::ModalUser;
using support::pumpUntil;
using support::textOf;

struct NativeWidgets : testing::Test, support::DesktopWindow {
    /// Shows `menu`, lets `meanwhile` see the native menu, then presses the keys.
    void showAndPress(PopupMenu& menu, std::vector<WPARAM> keys, std::function<void(HWND)> meanwhile = {}) {
        // Must exist before show(), which returns only when the menu has closed. Returning true
        // ends the user's work after one round, so the keys are pressed once.
        const ModalUser user(ModalUser::menuClass, [&](HWND menuWindow) {
            if (meanwhile)
                meanwhile(menuWindow);
            for (const WPARAM key : keys)
                PostMessageW(menuWindow, WM_KEYDOWN, key, 0);
            return true;
        });
        menu.show({5, 5, 30, 25});
    }

    // Null while no editor is open, which the tests use to see that the box has gone.
    HWND editBox() const { return FindWindowExW(handle(), nullptr, L"EDIT", nullptr); }
};

/// Presses a button of a dialog, for as long as the dialog takes to react.
auto pressing(int button) {
    return [button](HWND dialog) {
        // Posted rather than sent, so that this callback has returned before the dialog handles
        // the button and closes.
        PostMessageW(dialog, WM_COMMAND, static_cast<WPARAM>(button), 0);
        return false;
    };
}

TEST_F(NativeWidgets, MenuShowsVisibleItemsAndSelectsAtAnyDepth) {
    std::string chosen;
    const auto menu = ui->createPopupMenu();
    const auto add = [&](Menu& parent, const char* caption) -> MenuItem& {
        return parent.addItem(caption, [&chosen, caption] { chosen += caption; });
    };
    add(*menu, "R&B").checked = true;
    add(*menu, "Hidden").visible = false;
    add(add(*menu, "Folder"), "Inner");
    menu->addSeparator();
    // A caption of dashes must stay an ordinary item; only addSeparator() makes a separator.
    add(*menu, "--").enabled = false;

    // The hidden item takes no place, so the native positions are R&B 0, Folder 1, separator 2 and
    // "--" 3. Two steps down reach Folder, the right arrow opens it on Inner, and Enter selects
    // that.
    showAndPress(*menu, {VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN}, [](HWND menuWindow) {
        const auto native = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
        wchar_t caption[16]{};
        GetMenuStringW(native, 0, caption, 16, MF_BYPOSITION);
        // The ampersand has to be doubled, since Windows takes a single one as the mark of a
        // shortcut letter.
        EXPECT_STREQ(caption, L"R&&B");
        EXPECT_EQ(GetMenuItemCount(native), 4);
        EXPECT_EQ(GetMenuState(native, 0, MF_BYPOSITION), MFS_CHECKED);
        EXPECT_TRUE(GetMenuState(native, 2, MF_BYPOSITION) & MF_SEPARATOR);
        EXPECT_EQ(GetMenuState(native, 3, MF_BYPOSITION), MFS_DISABLED);
        RECT area{};
        GetWindowRect(menuWindow, &area);
        // The menu hangs from the lower left corner of the rectangle given to show(), hence {5,
        // 25} and not {5, 5}.
        EXPECT_EQ((Point{area.left, area.top}), (hostBounds.topLeft() + editorBounds.topLeft() + Point{5, 25}));
    });
    showAndPress(*menu, {VK_DOWN, VK_ESCAPE});
    EXPECT_EQ(chosen, "Inner");
}

TEST_F(NativeWidgets, MenuDeletedWhileOpenSelectsNothing) {
    auto menu = ui->createPopupMenu();
    menu->openingEvent.add([&] { menu->addItem("Gone", [] { ADD_FAILURE() << "selected after its death"; }); });
    // The menu object dies while its own show() is still running, and the keys then select an
    // entry that the native menu still displays.
    showAndPress(*menu, {VK_DOWN, VK_RETURN}, [&](HWND) { menu.reset(); });
    EXPECT_FALSE(menu);
}

TEST_F(NativeWidgets, EditBoxCommitsOnEnterAndClosesOnEscapeOrWithItsEditor) {
    auto editor = ui->createTextEditor();
    int closings = 0;
    editor->closedEvent.add([&] { ++closings; });
    editor->bounds = {10, 10, 90, 30};
    editor->text().text = "old";

    editor->show();
    EXPECT_EQ(GetFocus(), editBox());
    EXPECT_EQ(textOf(editBox()), "old");
    EXPECT_TRUE(SendMessageW(editBox(), WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS);
    // The old text is selected when the box opens, so typing replaces it: the result is "é" and
    // not "oldé".
    SendMessageW(editBox(), WM_CHAR, L'é', 0);
    SendMessageW(editBox(), WM_KEYDOWN, VK_RETURN, 0);
    // After Enter the box may go only once messages are pumped, whereas after Escape it has to be
    // gone when SendMessageW returns.
    EXPECT_TRUE(pumpUntil([&] { return !editBox(); }));

    editor->show();
    SendMessageW(editBox(), WM_CHAR, 'x', 0);
    SendMessageW(editBox(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(editBox());
    // Shows both outcomes at once: Enter stored "é", and the "x" typed before Escape was dropped.
    EXPECT_EQ(editor->text().text.get(), "é");

    editor->show();
    const auto font = reinterpret_cast<HFONT>(SendMessageW(editBox(), WM_GETFONT, 0, 0));
    EXPECT_EQ(GetObjectType(font), DWORD{OBJ_FONT});
    // Destroying the editor has to take the open box and its font along, but without raising
    // closedEvent: the two closings counted below come from Enter and Escape.
    editor.reset();
    EXPECT_FALSE(editBox());
    EXPECT_EQ(GetObjectType(font), 0u);
    EXPECT_EQ(closings, 2);
}

TEST_F(NativeWidgets, MessageBoxAnswersWhetherItWasCancelled) {
    const struct {
        MessageButtons buttons;
        int pressed;
        const char* title;
        bool cancelled;
    } cases[] = {{MessageButtons::ok, IDOK, "Information", false},
                 {MessageButtons::okCancel, IDOK, "Confirmation", false},
                 {MessageButtons::okCancel, IDCANCEL, "Confirmation", true}};
    for (const auto& c : cases) {
        const ModalUser user(ModalUser::dialogClass, [&](HWND box) {
            EXPECT_EQ(textOf(box), c.title);
            return pressing(c.pressed)(box);
        });
        EXPECT_EQ(ui->showMessage("Text", c.buttons), c.cancelled);
    }
}

/// Types a file name into an open or save dialog and presses OK.
auto choosing(const wchar_t* fileName) {
    return [fileName](HWND dialog) {
        // The name field has one of two ids, depending on the kind of dialog. Setting the text of
        // an item that does not exist merely fails, so both can be tried.
        for (const int nameField : {edt1, cmb13})
            SetDlgItemTextW(dialog, nameField, fileName);
        return pressing(IDOK)(dialog);
    };
}

/// A host may read and write relative paths, so no dialog of ours may move the process's current folder.
std::wstring currentFolder() {
    std::wstring folder(MAX_PATH, L'\0');
    // On success the returned length leaves out the terminator, so the string ends exactly where
    // the path does.
    folder.resize(GetCurrentDirectoryW(MAX_PATH, folder.data()));
    return folder;
}

TEST_F(NativeWidgets, FileDialogsAnswerWithAPathOrLeaveItAloneAndKeepTheCurrentFolder) {
    const support::Sandbox sandbox;
    const std::string folder = getMakerDocumentsFolder("Dialogs");
    ASSERT_TRUE(createDirectories(folder));
    support::putFile(folder + "Chosen.kvp", "preset");
    const std::wstring current = currentFolder();
    // If the process already stood in this folder, a dialog that moved it there would go
    // unnoticed.
    ASSERT_NE(addTrailingBackslash(fromWide(current)), folder);

    const auto save = ui->createSaveDialog();
    save->initialFolder = folder;
    save->filter = "Presets (*.kvp)|*.kvp|All Files (*.*)|*.*";
    save->defaultExtension = "kvp";
    {
        const ModalUser user(ModalUser::dialogClass, [](HWND dialog) {
            // The filter string alternates captions and patterns, so its four parts make two
            // entries.
            EXPECT_EQ(SendDlgItemMessageW(dialog, cmb1, CB_GETCOUNT, 0, 0), 2);
            return choosing(L"Échos")(dialog);
        });
        EXPECT_TRUE(save->show());
        // The typed name has no extension, so ".kvp" comes from defaultExtension.
        EXPECT_EQ(save->path, folder + "Échos.kvp");
        EXPECT_EQ(currentFolder(), current) << "after saving";
    }

    const auto open = ui->createOpenDialog();
    open->initialFolder = folder;
    {
        const ModalUser user(ModalUser::dialogClass, choosing(L"Chosen.kvp"));
        EXPECT_TRUE(open->show());
        EXPECT_EQ(open->path, folder + "Chosen.kvp");
        EXPECT_EQ(currentFolder(), current) << "after opening";
    }

    open->path = "unchanged";
    const ModalUser user(ModalUser::dialogClass, pressing(IDCANCEL));
    EXPECT_FALSE(open->show());
    EXPECT_EQ(open->path, "unchanged");
}

TEST_F(NativeWidgets, FolderDialogEndsItsPathInOneBackslashAndLeavesTheHostsComAndFolderAlone) {
    const std::wstring current = currentFolder();
    // Plays a host that has already set up COM on this thread in the multithreaded mode. S_OK
    // confirms that this is the first initialization, on which the check at the end relies.
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    // A drive root already ends in a backslash, so it shows whether a second one is added.
    for (const std::string folder : {"C:\\windows\\", "C:\\"}) {
        const auto dialog = ui->createSelectFolderDialog();
        dialog->path = folder;
        const ModalUser user(ModalUser::dialogClass, pressing(IDOK));
        EXPECT_TRUE(dialog->show());
        EXPECT_EQ(dialog->path, folder);
        EXPECT_EQ(currentFolder(), current);
    }
    // S_FALSE means that COM is still initialized in the same mode; S_OK would mean that a dialog
    // had undone the host's call. This call counts as well, so two CoUninitialize() calls are
    // needed for balance.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
    CoUninitialize();
    CoUninitialize();
}

TEST(WindowsInterface, LeavesNoHandleBehind) {
    const auto useEverything = [] {
        support::DesktopWindow desktop;
        const auto text = desktop.ui->createText();
        for (const char* words : {"Text", "Longer text"}) {
            text->text = words;
            text->getBitmap();
        }
        const auto editor = desktop.ui->createTextEditor();
        editor->show();
        desktop.root().setSize(300, 200);
        desktop.colourAt({});
    };
    // One round goes uncounted, so that objects created on first use and then kept do not look
    // like leaks.
    useEverything();
    const int before = support::countGdiObjects();
    {
        const GdiObject<HBRUSH> brush(CreateSolidBrush(0));
        ASSERT_EQ(support::countGdiObjects(), before + 1) << "a leak would go unseen";
    }
    for (int i = 0; i < 5; ++i)
        useEverything();
    EXPECT_EQ(support::countGdiObjects(), before);
    EXPECT_FALSE(FindWindowW(L"STATIC", nullptr));
}

} // namespace
} // namespace lumaris::gui
