/*
 * Turns gestures into messages sent straight to the editor window. They are built from `moveTo`,
 * `press`, `slideTo` and `release`, which share the last position, the held keys and the button
 * state; `sendMouse` puts these into what it sends. `SendMessageW` returns only once the editor
 * has handled the message, so a modal popup opened by a click is answered meanwhile from the
 * frame's tick, which polls `popups_`.
 */
#include "tools/host/windows/Robot.h"

#include "base/windows/Win32.h"

#include <stdexcept>

namespace lumaris::host {
namespace {

/// The editor looks at its queued notices every 50 ms, and a VST 3 edit first makes a round trip through a block.
constexpr int settleMs = 130;
constexpr int slideSteps = 8;
constexpr int slideStepMs = 10;

// Drops queued mouse messages, which come from the real mouse or from `SetCursorPos`; the robot's
// own are sent directly and do not pass through this queue.
void dispatchPendingMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
        if (message.message < WM_MOUSEFIRST || message.message > WM_MOUSELAST)
            DispatchMessageW(&message);
}

} // namespace

Robot::Robot(EditorFrame& frame) : frame_(frame) {
    frame_.onTick.emplace_back([this] { popups_.poll(); });
    settle();
}

Robot::~Robot() {
    hold({});
    // Removes the right handler only while the robot's is the last in `onTick`, so one added later
    // must be gone by now.
    frame_.onTick.pop_back();
}

void Robot::hold(Keys keys) {
    constexpr BYTE down = 0x80;
    keys_ = keys;
    BYTE state[256]{};
    state[VK_SHIFT] = keys.shift ? down : 0;
    state[VK_CONTROL] = keys.control ? down : 0;
    state[VK_MENU] = keys.alt ? down : 0;
    SetKeyboardState(state);
}

void Robot::moveTo(Point point) {
    // The editor ends a hover when it finds the real pointer elsewhere.
    const POINT pointer = onScreen(point);
    SetCursorPos(pointer.x, pointer.y);
    position_ = point;
    sendMouse(WM_MOUSEMOVE);
}

void Robot::press(Point point) {
    moveTo(point);
    leftButtonDown_ = true;
    sendMouse(WM_LBUTTONDOWN);
}

void Robot::slideTo(Point point) {
    // A copy, since `moveTo` overwrites `position_` at each step.
    const Point start = position_;
    for (int step = 1; step <= slideSteps; ++step) {
        // Multiplying before dividing makes the last step land exactly: from 10 to 50 the first
        // gives 10 + 40 * 1 / 8 = 15, the eighth 50.
        moveTo({start.x + (point.x - start.x) * step / slideSteps, start.y + (point.y - start.y) * step / slideSteps});
        wait(slideStepMs);
    }
}

void Robot::release() {
    leftButtonDown_ = false;
    sendMouse(WM_LBUTTONUP);
    settle();
}

void Robot::click(Point point) {
    press(point);
    release();
}

void Robot::doubleClick(Point point) {
    press(point);
    // Windows reports a double click as down, up, double click, up; the second press has no
    // WM_LBUTTONDOWN of its own.
    leftButtonDown_ = false;
    sendMouse(WM_LBUTTONUP);
    leftButtonDown_ = true;
    sendMouse(WM_LBUTTONDBLCLK);
    release();
}

void Robot::rightClick(Point point) {
    moveTo(point);
    sendMouse(WM_RBUTTONDOWN, MK_RBUTTON);
    sendMouse(WM_RBUTTONUP);
    settle();
}

void Robot::drag(Point from, Point to) {
    press(from);
    slideTo(to);
    release();
}

void Robot::turnWheel(Point point, int notches) {
    moveTo(point);
    // WM_MOUSEWHEEL carries screen coordinates, unlike the messages from `sendMouse`.
    const POINT pointer = onScreen(point);
    for (int notch = 0; notch < std::abs(notches); ++notch)
        SendMessageW(frame_.editor(), WM_MOUSEWHEEL, MAKEWPARAM(keyState(), notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA),
                     MAKELPARAM(pointer.x, pointer.y));
    settle();
}

void Robot::choose(Point point, std::string captions) {
    popups_.expectFirst(std::move(captions));
    // Counted with the new answer included, so the same count after the click means that no popup
    // took it.
    const auto waiting = popups_.answersLeft();
    click(point);
    if (popups_.answersLeft() == waiting)
        throw std::runtime_error("the click opened no menu");
}

void Robot::type(std::string_view text) {
    if (!textBox())
        throw std::runtime_error("no text box is open");
    for (const wchar_t character : toWide(text))
        SendMessageW(textBox(), WM_CHAR, character, 0);
}

void Robot::pressKey(int virtualKey) {
    // The target is looked up for each message: if the key press closes the text box, the release
    // goes to the editor.
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP})
        SendMessageW(textBox() ? textBox() : frame_.editor(), message, virtualKey, 0);
    settle();
}

void Robot::wait(int milliseconds) {
    // Short naps rather than one deadline: on a busy machine the editor's timers still get their share of turns.
    constexpr int napMs = 10;
    for (int waitedMs = 0; waitedMs < milliseconds; waitedMs += napMs) {
        dispatchPendingMessages();
        Sleep(napMs);
    }
    dispatchPendingMessages();
    popups_.throwIfFailed();
}

WPARAM Robot::keyState() const {
    // Mouse messages have no flag for Alt, which shows only in the key table that `hold` sets.
    return (leftButtonDown_ ? MK_LBUTTON : 0) | (keys_.shift ? MK_SHIFT : 0) | (keys_.control ? MK_CONTROL : 0);
}

POINT Robot::onScreen(Point point) const {
    POINT pointer{point.x, point.y};
    ClientToScreen(frame_.editor(), &pointer);
    return pointer;
}

HWND Robot::textBox() const {
    return FindWindowExW(frame_.editor(), nullptr, L"EDIT", nullptr);
}

void Robot::sendMouse(UINT message, WPARAM extraState) {
    // Taking real keyboard messages off the queue changes the thread's key table, so it is set
    // again each time.
    hold(keys_);
    SendMessageW(frame_.editor(), message, keyState() | extraState, MAKELPARAM(position_.x, position_.y));
}

void Robot::settle() {
    wait(settleMs);
}

} // namespace lumaris::host
