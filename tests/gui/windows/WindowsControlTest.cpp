/*
 * Sends window messages to a UI inside a real host window and checks what reaches a probe control,
 * what is painted and how the window treats focus, size and timers. The probe sits at (50, 40) and
 * records input in its own coordinates, so a mouse message at (55, 42) arrives as (5, 2). Effects
 * that need the message loop are awaited with pumpUntil. Two tests do without the fixture: the
 * wheel's speed is computed from times passed in, and the window class can only be watched while
 * no other window is open.
 */
#include "gui/Timer.h"
#include "gui/text/Text.h"
#include "tests/support/gui/windows/DesktopWindow.h"

#include <gtest/gtest.h>

namespace lumaris::gui {
namespace {

using support::pumpUntil;

/// A coloured rectangle that notes what it is asked to draw and what the mouse does to it.
struct Probe : Control {
    struct Input {
        std::string what;
        Point point;
        unsigned modifiers;

        bool operator==(const Input&) const = default;
    };

    using Control::Control;

    void draw(Canvas& canvas) override {
        // Unites the clips of successive draws, so a test must empty `painted` before it measures
        // a repaint.
        painted = unite(painted, canvas.clip);
        canvas.fillRect(localRect(), colour);
    }
    void mouseDown(MouseButton button, Point point, Modifiers modifiers) override {
        inputs.push_back({button == MouseButton::left ? "left" : "right", point, modifiers.bits});
    }
    void mouseMove(Point point, Modifiers modifiers) override { inputs.push_back({"move", point, modifiers.bits}); }
    void mouseUp(MouseButton, Point point, Modifiers modifiers) override {
        inputs.push_back({"up", point, modifiers.bits});
    }
    bool wheelScroll(Point point, Modifiers modifiers, float pixels, bool vertical) override {
        inputs.push_back({(vertical ? "scroll " : "pan ") + std::to_string(int(pixels)), point, modifiers.bits});
        // Claims the turn as handled, so that it need not be offered to another control.
        return true;
    }

    Colour colour{10, 20, 30, 255};
    Rect painted;
    std::vector<Input> inputs;
};

struct WindowsControlTest : testing::Test, support::DesktopWindow {
    WindowsControlTest() { probe.setRect(50, 40, 30, 20); }

    Probe& probe = root().add<Probe>(*ui);
};

TEST_F(WindowsControlTest, RepaintsOnlyWhatIsDirty) {
    EXPECT_EQ(colourAt({50, 40}), probe.colour);
    EXPECT_EQ(colourAt({49, 40}), (Colour{192, 192, 192, 255}));

    // Changing the colour alone requests no repaint, so pixels outside the invalidated part keep
    // the old colour and reveal how far the drawing went.
    const Colour old = std::exchange(probe.colour, colours::white);
    probe.painted = {};
    probe.invalidate({5, 5, 10, 10});
    // Windows now wants the whole window painted, yet the probe may only be asked for its own
    // dirty part; the rest has to come from what was drawn before.
    InvalidateRect(handle(), nullptr, TRUE);
    EXPECT_EQ(colourAt({55, 45}), colours::white);
    EXPECT_EQ(colourAt({54, 45}), old);
    EXPECT_EQ(probe.painted, (Rect{5, 5, 10, 10}));
}

TEST_F(WindowsControlTest, RootAndWindowFollowEachOthersSize) {
    root().setSize(300, 150);
    RECT area{};
    GetWindowRect(handle(), &area);
    EXPECT_EQ((Rect{area.left, area.top, area.right, area.bottom}), Rect::fromSize(110, 70, 300, 150));

    // SWP_NOMOVE makes Windows ignore the two zeros given as the position.
    SetWindowPos(handle(), nullptr, 0, 0, 400, 90, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(root().localRect(), (Rect{0, 0, 400, 90}));
    EXPECT_EQ(colourAt({399, 89}), (Colour{192, 192, 192, 255}));
}

TEST_F(WindowsControlTest, TranslatesMouseMessagesAndCapturesDuringAPress) {
    // A double click replaces the second button-down message, so it has to begin a press like any
    // other and merely add the doubleClick bit.
    sendMouse(WM_LBUTTONDBLCLK, {55, 42}, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(GetCapture(), handle());
    sendMouse(WM_MOUSEMOVE, {-10, -20}, MK_LBUTTON | MK_CONTROL);
    sendMouse(WM_LBUTTONUP, {0, 0});
    EXPECT_EQ(GetCapture(), nullptr);
    sendMouse(WM_RBUTTONDBLCLK, {55, 42}, MK_RBUTTON);
    // Cancelling ends the press with a release at (-1, -1), just outside the window, which is
    // (-51, -41) for the probe. Without it the probe would wait for a button-up that never comes.
    SendMessageW(handle(), WM_CANCELMODE, 0, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    sendMouse(WM_MOUSEWHEEL, {55, 42}, MAKEWPARAM(MK_SHIFT, static_cast<WORD>(-2 * WHEEL_DELTA)));
    // One notch is 25 pixels. Shift and control together turn the wheel sideways and are removed
    // from the modifiers, so this arrives exactly like the horizontal wheel message after it.
    sendMouse(WM_MOUSEWHEEL, {55, 42}, MAKEWPARAM(MK_SHIFT | MK_CONTROL, WHEEL_DELTA));
    sendMouse(WM_MOUSEHWHEEL, {55, 42}, MAKEWPARAM(0, WHEEL_DELTA));

    const std::vector<Probe::Input> expected{
        {"left", {5, 2}, Modifiers::leftButton | Modifiers::shift | Modifiers::doubleClick},
        {"move", {-60, -60}, Modifiers::leftButton | Modifiers::ctrl},
        {"up", {-50, -40}, 0},
        {"right", {5, 2}, Modifiers::rightButton},
        {"up", {-51, -41}, 0},
        {"scroll -50", {5, 2}, Modifiers::shift},
        {"pan 25", {5, 2}, 0},
        {"pan 25", {5, 2}, 0},
    };
    EXPECT_EQ(probe.inputs, expected);
}

TEST(WheelAccelerator, StepsGrowWithTheSpeedOfTurning) {
    const struct {
        std::uint32_t afterMs;
        int delta;
        float step;
    } turns[] = {{9000, 120, 0.002f}, {300, 120, 0.1f / 30}, {5, -120, -0.1f}, {5, 2400, 1}};
    // One accelerator serves the whole table, since a turn is timed against the one before it. A
    // notch after 300 ms gives 1 / 300; after 9000 ms the step is kept up at 0.002, and after 5 ms
    // it is held at 0.1 instead of 1 / 5. Twenty notches at once reach 1.
    WheelAccelerator wheel;
    std::uint32_t nowMs = 0;
    for (const auto& turn : turns)
        EXPECT_FLOAT_EQ(wheel.turn(turn.delta, nowMs += turn.afterMs).step, turn.step);
}

TEST_F(WindowsControlTest, HoverEndsOnceThePointerIsOutside) {
    // The real pointer stays outside while the message claims it is inside, so the hover can end
    // only if the window finds out where the pointer is.
    SetCursorPos(0, 0);
    sendMouse(WM_MOUSEMOVE, {55, 42});
    EXPECT_TRUE(probe.isHovered());
    EXPECT_TRUE(pumpUntil([&] { return !probe.isHovered(); }));
}

TEST_F(WindowsControlTest, TakesTheFocusButHandsKeysToTheHost) {
    struct KeyLog final : Subclass::Handler {
        LRESULT handleMessage(const Message& message, WNDPROC original) override {
            return message.id == WM_KEYDOWN ? static_cast<LRESULT>(message.wParam) : message.passTo(original);
        }
    } log;
    // Declared after `log`, so the subclass is removed before its handler is destroyed. The
    // handler answers a key with its own code, so getting VK_SPACE back shows that the key reached
    // the host and that the host's answer was returned.
    const Subclass listening(host.get(), log);
    EXPECT_TRUE(pumpUntil([&] { return GetFocus() == handle(); }));
    EXPECT_EQ(SendMessageW(handle(), WM_KEYDOWN, VK_SPACE, 0), VK_SPACE);
}

TEST_F(WindowsControlTest, TimersTickWhileRunningAndMayDeleteEverything) {
    auto idle = ui->createTimer();
    idle->tickEvent.add([] { ADD_FAILURE() << "ticked without an interval"; });
    idle->interval = 0;
    idle->running = true;

    int ticks = 0;
    auto timer = ui->createTimer();
    timer->interval = 10;
    timer->tickEvent.add([&] {
        if (++ticks < 3)
            return;
        // Runs inside the timer's own tick. The timers go before the UI that created them, and the
        // tick has to return although its timer is gone.
        idle.reset();
        timer.reset();
        ui.reset();
    });
    timer->running = true;
    EXPECT_TRUE(pumpUntil([&] { return !ui; }));
    EXPECT_EQ(GetWindowLongPtrW(handle(), GWLP_USERDATA), 0);
    // A timer message may still arrive after the UI has gone and has to be answered without it.
    EXPECT_EQ(SendMessageW(handle(), WM_TIMER, 1, 0), 0);
}

TEST(UIWindow, KeepsItsClassRegisteredUntilTheLastWindowGoes) {
    const auto isRegistered = [] {
        WNDCLASSW description{};
        return GetClassInfoW(getModuleHandle(), UIWindow::className, &description) != 0;
    };
    {
        const support::DesktopWindow first;
        // The second window lives only until the end of this statement, so its handle is already
        // dead on the next line while the first still needs the class.
        const HWND second = support::DesktopWindow().handle();
        EXPECT_FALSE(IsWindow(second));
        EXPECT_TRUE(isRegistered());
    }
    EXPECT_FALSE(isRegistered());
}

} // namespace
} // namespace lumaris::gui
