#pragma once

#include "gui/UserInterface.h"
#include "gui/controls/RootControl.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumaris::gui {
class Menu;
class MenuItem;
} // namespace lumaris::gui

namespace lumaris::support {

/// A place to point at, in root coordinates: a point, the centre of a control, or a point of a control.
struct Spot {
    Spot(gui::Point inRoot) : point(inRoot) {}
    Spot(int x, int y) : point{x, y} {}
    Spot(const gui::Control& control) : point(control.getCenterInRoot()) {}
    Spot(const gui::Control& control, gui::Point local) : point(control.offsetInRoot() + local) {}

    gui::Point point;
};

/// A user interface without a window, and the user in front of it. Time passes only in `advance` and in the gestures
/// that say so. Whatever a gesture sets off may delete the interface; the gesture then just stops.
///
/// Its texts are `BlockText`s.
class WindowlessInterface final : public gui::UserInterface {
public:
    static constexpr int pollIntervalMs = 50;

    /// What a file or folder dialog was opened with.
    struct DialogRequest {
        enum class Kind { open, save, folder };

        Kind kind;
        std::string folder;
        std::string filter;
        std::string defaultExtension;
        std::string title;
    };

    explicit WindowlessInterface(int width = 640, int height = 510);
    ~WindowlessInterface() override;

    /// Moves the clock on, firing timers and delivering events when they fall due.
    void advance(int durationMs);
    /// Lets queued events arrive and any ordinary animation finish.
    void settle() { advance(1000); }

    /// Repaints what is dirty, as a window would, and answers the whole picture.
    const gui::Bitmap& render();
    gui::Colour pixelAt(Spot spot) { return render().getPixel(spot.point); }
    gui::Rect dirtyArea() const { return root_.dirtyArea(); }

    /// `keys` are `gui::Modifiers` flags; those of the held buttons are added.
    void moveTo(Spot spot, gui::Modifiers keys = {});
    void press(Spot spot, gui::Modifiers keys = {}, gui::MouseButton button = gui::MouseButton::left);
    void release(gui::Modifiers keys = {}, gui::MouseButton button = gui::MouseButton::left);
    void click(Spot spot, gui::Modifiers keys = {}, gui::MouseButton button = gui::MouseButton::left);
    void doubleClick(Spot spot, gui::Modifiers keys = {});
    /// Presses, moves in one stride and releases. No time passes, so the pointer counts as fast.
    void drag(Spot from, Spot to, gui::Modifiers keys = {});
    void dragBy(Spot from, gui::Point distance, gui::Modifiers keys = {}) { drag(from, from.point + distance, keys); }
    /// Slow notches, away from the user when positive.
    void wheel(Spot spot, int notches, gui::Modifiers keys = {}, bool vertical = true);
    gui::Point pointer() const { return pointer_; }
    bool hasSystemCapture() const { return systemCapture_; }

    /// Picks an item of the next menu that has no answer yet, by its captions from the top level down. Fails the test
    /// if there is no such item or it cannot be chosen. A menu without an answer is dismissed.
    void chooseFromNextMenu(std::vector<std::string> captions);
    /// Answers a menu in any other way; null dismisses it.
    void answerNextMenu(std::function<gui::MenuItem*(gui::Menu&)> answer);
    /// The visible items of the last menu shown, submenus as "Parent/Child", with " [x]" after a checked item and
    /// " [off]" after a disabled one.
    std::vector<std::string> lastMenu;
    gui::Rect lastMenuAnchor;

    /// The path to choose in the next file or folder dialog. A dialog without an answer is cancelled.
    void answerNextDialog(std::string path) { dialogAnswers_.push_back(std::move(path)); }
    std::vector<DialogRequest> dialogs;

    std::vector<std::string> messages; ///< Every message box shown so far.
    bool cancelConfirmations = false;

    /// Runs once while the next menu, dialog or message box is open, as the timers and the host do.
    std::function<void()> duringNextModal;

    /// The text in the open edit box; nothing when none is open.
    std::optional<std::string> editedText() const;
    /// Replaces that text.
    void type(std::string text);
    void pressEnter();
    void pressEscape();

    gui::Control& getRootControl() override { return root_; }
    std::unique_ptr<gui::Text> createText() override;
    std::unique_ptr<gui::TextEditor> createTextEditor() override;
    std::unique_ptr<gui::PopupMenu> createPopupMenu() override;
    std::unique_ptr<gui::OpenSaveDialog> createOpenDialog() override;
    std::unique_ptr<gui::OpenSaveDialog> createSaveDialog() override;
    std::unique_ptr<gui::SelectFolderDialog> createSelectFolderDialog() override;
    std::unique_ptr<gui::Timer> createTimer() override;
    int doubleClickDistance() const override { return 4; }
    int doubleClickTime() const override { return 500; }
    bool showMessage(const std::string& text, gui::MessageButtons buttons) override;

private:
    class ClockTimer;
    class EditBox;
    class ScriptedMenu;
    class ScriptedFileDialog;
    class ScriptedFolderDialog;

    void captureSystemMouse(bool capture) override { systemCapture_ = capture; }
    ClockTimer* nextTimer() const;
    void runModalLoop();
    bool runDialog(DialogRequest request, std::string& path);

    gui::RootControl root_{*this};
    gui::Bitmap screen_;
    std::vector<gui::Weak<ClockTimer>> timers_;
    std::unique_ptr<gui::Timer> pollTimer_;
    std::deque<std::function<gui::MenuItem*(gui::Menu&)>> menuAnswers_;
    std::deque<std::string> dialogAnswers_;
    gui::Weak<EditBox> editBox_;
    gui::Point pointer_;
    unsigned heldButtons_ = 0;
    bool systemCapture_ = false;
};

} // namespace lumaris::support
