/*
 * Stands in for both the clock and the user of an interface that has no system window. Gestures
 * become the mouse calls a window would make, and the pointer position and held buttons are kept
 * between them, so a press and its release can be separate calls. Timers are held weakly and fire
 * in due order as advance moves the clock. One of them calls dispatchEvents every 50 ms, so queued
 * events arrive only as time passes. Painting goes into a bitmap that is kept from one render to
 * the next.
 */
#include "tests/support/gui/WindowlessInterface.h"

#include "base/platform/IntervalTimer.h"
#include "gui/Timer.h"
#include "tests/support/gui/BlockText.h"
#include "tests/support/native/NativePlatform.h"

#include <algorithm>

namespace lumaris::support {

using namespace gui;

namespace {

constexpr WheelTurn slowNotch{.step = 0.002f, .pixels = 25};

constexpr unsigned flagOf(MouseButton button) {
    return button == MouseButton::left ? Modifiers::leftButton : Modifiers::rightButton;
}

} // namespace

class WindowlessInterface::ClockTimer final : public Timer {
public:
    using Timer::Timer;

    // A timer with interval 0 must not count as started: it would be due at once every time, and
    // the loop in advance would never end.
    bool isStarted() const { return running && interval > 0; }
    int remainingMs() const { return std::max(interval - static_cast<int>(sinceStart_.elapsedMs()), 0); }

    void tick() {
        // Restarting comes first, so that a handler sees a full interval ahead, and nothing here
        // touches the timer after its handlers have run.
        sinceStart_.restart();
        tickEvent.fire();
    }

private:
    void apply() override { sinceStart_.restart(); }

    IntervalTimer sinceStart_;
};

// createTimer adds to timers_, which must therefore be declared before pollTimer_.
WindowlessInterface::WindowlessInterface(int width, int height) : pollTimer_(createTimer()) {
    root_.setSize(width, height);
    pollTimer_->interval = pollIntervalMs;
    pollTimer_->tickEvent.add([this] { dispatchEvents(); });
    pollTimer_->running = true;
}

WindowlessInterface::~WindowlessInterface() {
    shutDown();
}

std::unique_ptr<Timer> WindowlessInterface::createTimer() {
    auto timer = std::make_unique<ClockTimer>(*this);
    // Entries of destroyed timers have turned null by themselves; they are dropped here, and
    // nextTimer skips those that remain.
    std::erase(timers_, nullptr);
    timers_.emplace_back(timer.get());
    return timer;
}

std::unique_ptr<Text> WindowlessInterface::createText() {
    return std::make_unique<BlockText>();
}

WindowlessInterface::ClockTimer* WindowlessInterface::nextTimer() const {
    ClockTimer* next = nullptr;
    for (ClockTimer* timer : timers_)
        if (timer && timer->isStarted() && (!next || timer->remainingMs() < next->remainingMs()))
            next = timer;
    return next;
}

// Goes from one due timer to the next and picks anew after each tick, since handlers may start,
// stop or delete timers. With only the 50 ms poll timer freshly started, advance(120) ticks at 50
// and 100, then moves the clock by the last 20.
void WindowlessInterface::advance(int durationMs) {
    const Weak self(this);
    while (ClockTimer* timer = self ? nextTimer() : nullptr) {
        const int waitMs = timer->remainingMs();
        if (waitMs > durationMs)
            break;
        durationMs -= waitMs;
        advanceClock(static_cast<std::uint32_t>(waitMs));
        timer->tick();
    }
    advanceClock(static_cast<std::uint32_t>(durationMs));
}

const Bitmap& WindowlessInterface::render() {
    if (screen_.bounds() != root_.localRect()) {
        screen_.setSize(root_.width(), root_.height());
        screen_.clear();
    }
    root_.paintDirtyArea(screen_.getCanvas());
    return screen_;
}

void WindowlessInterface::moveTo(Spot spot, Modifiers keys) {
    pointer_ = spot.point;
    mouseMove(pointer_, keys.with(heldButtons_));
}

void WindowlessInterface::press(Spot spot, Modifiers keys, MouseButton button) {
    const Weak self(this);
    moveTo(spot, keys.without(Modifiers::doubleClick));
    if (!self)
        return;
    // The button joins the held ones before the press is sent and leaves them before the release
    // is sent, so only the press carries its own flag.
    heldButtons_ |= flagOf(button);
    mouseDown(button, pointer_, keys.with(heldButtons_));
}

void WindowlessInterface::release(Modifiers keys, MouseButton button) {
    // A modal loop that began with the press has swallowed the release.
    if ((heldButtons_ & flagOf(button)) == 0)
        return;
    heldButtons_ &= ~flagOf(button);
    mouseUp(button, pointer_, keys.without(Modifiers::doubleClick).with(heldButtons_));
}

void WindowlessInterface::click(Spot spot, Modifiers keys, MouseButton button) {
    const Weak self(this);
    press(spot, keys, button);
    if (self)
        release(keys, button);
}

void WindowlessInterface::doubleClick(Spot spot, Modifiers keys) {
    const Weak self(this);
    click(spot, keys);
    if (self)
        click(spot, keys.with(Modifiers::doubleClick));
}

void WindowlessInterface::drag(Spot from, Spot to, Modifiers keys) {
    const Weak self(this);
    press(from, keys);
    if (self)
        moveTo(to, keys);
    if (self)
        release(keys);
}

void WindowlessInterface::wheel(Spot spot, int notches, Modifiers keys, bool vertical) {
    const Weak self(this);
    moveTo(spot, keys);
    const float direction = notches < 0 ? -1 : 1;
    // Each notch may delete the interface, so self is checked before every turn. With 0 notches
    // the pointer only moves.
    for (int i = 0; self && i < std::abs(notches); ++i)
        mouseWheel(pointer_, keys.with(heldButtons_),
                   {direction * slowNotch.step, direction * slowNotch.pixels, vertical});
}

} // namespace lumaris::support
