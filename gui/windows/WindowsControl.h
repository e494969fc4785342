#pragma once

#include "gui/controls/RootControl.h"
#include "gui/windows/Subclass.h"
#include "gui/windows/WheelAccelerator.h"
#include "gui/windows/WindowsBitmap.h"

#include <map>

namespace lumaris::gui {

class Timer;

/// The root control on a real window. It repaints the dirty part of a back buffer, runs the timers and turns the
/// window's messages into the toolkit's input. It and its window always have the same size.
class WindowsControl final : public RootControl, private Subclass::Handler {
public:
    WindowsControl(UserInterface& owner, HWND window);
    ~WindowsControl() override;

    HWND window() const { return window_; }

    int newTimerId() { return ++lastTimerId_; }
    /// Has `timer` tick at its present interval until it is removed, which it must be before it dies.
    void addTimer(int id, Timer& timer);
    void removeTimer(int id);

private:
    /// The window's own timer, which watches the pointer and delivers queued events.
    static constexpr int pollTimerId = 1;
    static constexpr UINT pollIntervalMs = 50;

    void layout() override;
    void setFocusChild(Control* child) override;
    void invalidateInParent(Rect rect) override;

    LRESULT handleMessage(const Message& message, WNDPROC original) override;
    bool handleMouseMessage(const Message& message);
    void turnWheel(const Message& message);
    void paintWindow();
    void paintTo(HDC target);
    void followWindowBounds();
    void tick(int timerId);
    bool isPointerOutside() const;

    HWND window_;
    WindowsBitmap backBuffer_;
    WheelAccelerator verticalWheel_;
    WheelAccelerator horizontalWheel_;
    std::map<int, Timer*> timers_;
    int lastTimerId_ = pollTimerId;
    Subclass subclass_{window_, *this};
};

} // namespace lumaris::gui
