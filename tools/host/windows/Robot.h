#pragma once

#include "tools/host/windows/EditorFrame.h"
#include "tools/host/windows/PopupResponder.h"

namespace lumaris::host {

/// A position in the editor's own pixels.
struct Point {
    int x = 0;
    int y = 0;
};

/// Works an editor as a user would, through the window messages of mouse and keyboard; the real mouse is shut out
/// meanwhile. Every complete gesture ends by waiting until the editor has caught up with it.
class Robot {
public:
    /// Keys held down during mouse gestures.
    struct Keys {
        bool shift = false;
        bool control = false;
        bool alt = false;
    };

    explicit Robot(EditorFrame& frame);
    Robot(const Robot&) = delete;
    Robot& operator=(const Robot&) = delete;
    ~Robot();

    void hold(Keys keys);

    void moveTo(Point point);
    void press(Point point);
    /// Moves there in small steps, as a hand does.
    void slideTo(Point point);
    void release();

    void click(Point point);
    void doubleClick(Point point);
    void rightClick(Point point);
    void drag(Point from, Point to);
    void turnWheel(Point point, int notches);

    /// Clicks, and chooses from the menu that opens. Throws `std::runtime_error` if that item does not turn up.
    void choose(Point point, std::string captions);

    /// Into the open text box. Throws `std::runtime_error` if there is none.
    void type(std::string_view text);
    void pressKey(int virtualKey);

    /// Dispatches messages for that long.
    void wait(int milliseconds);

    PopupResponder& popups() { return popups_; }

private:
    WPARAM keyState() const;
    POINT onScreen(Point point) const;
    HWND textBox() const;
    void sendMouse(UINT message, WPARAM extraState = 0);
    void settle();

    EditorFrame& frame_;
    PopupResponder popups_;
    Keys keys_;
    Point position_;
    bool leftButtonDown_ = false;
};

} // namespace lumaris::host
