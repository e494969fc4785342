#pragma once

#include "base/LockFreeQueue.h"
#include "gui/controls/Control.h"
#include "gui/drawing/Bitmap.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumaris::gui {

class OpenSaveDialog;
class PopupMenu;
class SelectFolderDialog;
class Text;
class TextEditor;
class Timer;

/// The buttons of a message box: an information or a confirmation.
enum class MessageButtons { ok, okCancel };

/// The root object of one editor window. It makes whatever differs between platforms, routes mouse input into the
/// control tree, times help hints and carries events from any thread to the GUI thread.
///
/// Everything made for a user interface must die before it. Whoever owns things that its controls use calls `shutDown`
/// before deleting them, as does the platform's destructor.
///
/// GUI thread only, except for `postEvent`.
class UserInterface : public Watched {
public:
    /// The window that the controls make up.
    class Listener {
    public:
        /// An event posted with `postEvent`.
        virtual void event(int code, int value) = 0;
        /// The help hint to show; empty for none.
        virtual void hintChanged(const std::string& text) = 0;

    protected:
        ~Listener() = default;
    };

    /// Why a control receives all mouse input.
    enum class Capture { leftButton, rightButton, wheel };

    static constexpr Capture captureFor(MouseButton button) {
        return button == MouseButton::left ? Capture::leftButton : Capture::rightButton;
    }

    static constexpr int hintDelayMs = 1500;

    virtual ~UserInterface();

    virtual Control& getRootControl() = 0;
    virtual std::unique_ptr<Text> createText() = 0;
    virtual std::unique_ptr<TextEditor> createTextEditor() = 0;
    virtual std::unique_ptr<PopupMenu> createPopupMenu() = 0;
    virtual std::unique_ptr<OpenSaveDialog> createOpenDialog() = 0;
    virtual std::unique_ptr<OpenSaveDialog> createSaveDialog() = 0;
    virtual std::unique_ptr<SelectFolderDialog> createSelectFolderDialog() = 0;
    virtual std::unique_ptr<Timer> createTimer() = 0;

    /// The pixels that the pointer may move, and the milliseconds that may pass, between the clicks of a double click.
    virtual int doubleClickDistance() const = 0;
    virtual int doubleClickTime() const = 0;
    /// Shows a modal message and answers whether the user chose Cancel. Timers and events go on meanwhile, so anything,
    /// even this object, may be gone when it returns.
    virtual bool showMessage(const std::string& text, MessageButtons buttons) = 0;

    /// "Ctrl", "Shift" or "Alt"; empty for any other flag.
    virtual std::string getModifierName(Modifiers::Flag flag) const;
    /// Such as "Ctrl+Shift".
    std::string getModifierNames(Modifiers modifiers) const;

    /// Deletes every control below the root and stops hints and events for good.
    void shutDown();
    bool isDestroying() const { return destroying_; }

    /// Loads an embedded image as the background. One narrower than the root is widened by repeating its right part.
    void setBackground(std::string_view imageFileName);
    /// The same object for the life of the window; it has no pixels before `setBackground`.
    const Bitmap& background() const { return background_; }

    void addListener(Listener& listener);
    void removeListener(Listener& listener);
    /// Queues an event for the listeners. Any thread; takes no lock unless the queue must grow.
    void postEvent(int code, int value) { events_.push({code, value}); }
    /// Has the component's `deferredCall` run from the event queue, unless it dies first.
    void postDeferredCall(Component& component);
    /// Delivers what is queued; the platform calls it every 50 ms. Handlers may re-enter it or delete this object.
    void dispatchEvents();

    /// Has a hint shown once `hintDelayMs` pass without another. An empty text clears the hint at once.
    void setHint(const std::string& text);
    /// While false, controls keep their hints to themselves.
    bool hintsEnabled = true;

    /// Sends all mouse input to one control, or for null back to whichever is under the pointer.
    void setMouseCapture(Control* control, Capture reason = Capture::leftButton);
    Control* mouseCapture() const { return captor_; }
    /// The button whose press holds the capture, if one does.
    std::optional<MouseButton> heldButton() const;

    /// Input from the platform, in root coordinates. While one button is held, the other is ignored.
    void mouseDown(MouseButton button, Point point, Modifiers modifiers);
    void mouseMove(Point point, Modifiers modifiers);
    void mouseUp(MouseButton button, Point point, Modifiers modifiers);
    void mouseWheel(Point point, Modifiers modifiers, WheelTurn turn);
    /// The pointer is outside the window: ends the hover state, unless a control holds the capture.
    void mouseLeft();
    /// The system took the mouse away: releases a held button outside every control.
    void cancelMouse();

protected:
    UserInterface();

    /// Whether the window should get mouse input wherever on the screen the pointer is.
    virtual void captureSystemMouse(bool capture) = 0;

private:
    struct Event {
        int code;
        int value;
    };

    static constexpr int eventQueueCapacity = 4096;

    void runDeferredCalls();
    void deliver(Event event);
    void hintTimerTick();
    void showHint(const std::string& text);

    Control& mouseTarget();
    bool isWheelCaptured() const { return captor_ && captureReason_ == Capture::wheel; }
    bool isOtherButtonHeld(MouseButton button) const { return heldButton().value_or(button) != button; }

    Bitmap background_;
    LockFreeQueue<Event> events_{eventQueueCapacity};
    std::vector<Listener*> listeners_;
    std::deque<Weak<Component>> deferredCalls_;
    std::unique_ptr<Timer> hintTimer_;
    std::string hintText_;
    Control* captor_ = nullptr; ///< A control gives up the capture before it dies.
    Capture captureReason_ = Capture::leftButton;
    Point wheelPoint_; ///< Where the wheel was turning when it took the capture.
    bool destroying_ = false;
};

} // namespace lumaris::gui
