/*
 * Routes mouse input, queued events and hints for one editor window. Mouse input goes to the
 * captor if there is one, otherwise to the root control, with the point made relative to the
 * receiver. Posted events and deferred calls share one queue, which dispatchEvents drains.
 * Handlers may delete the window, so code that touches members after calling one first checks a
 * Weak to itself.
 */
#include "gui/UserInterface.h"

#include "gui/Timer.h"

#include <cstdlib>

namespace lumaris::gui {

namespace {
// This code is taken from the range of postEvent: an event carrying it runs the deferred calls and
// does not reach the listeners.
constexpr int deferredCallCode = static_cast<int>(0xFFFF0000u);
constexpr int wheelCaptureReachPixels = 5;
constexpr Point outsideEveryControl{-1, -1};
} // namespace

UserInterface::UserInterface() = default;
UserInterface::~UserInterface() = default;

void UserInterface::shutDown() {
    // Set before anything is deleted, so that hints and event dispatch requested during the
    // teardown do nothing.
    if (std::exchange(destroying_, true))
        return;
    setMouseCapture(nullptr);
    getRootControl().deleteChildren();
    hintTimer_.reset();
}

std::string UserInterface::getModifierName(Modifiers::Flag flag) const {
    switch (flag) {
    case Modifiers::ctrl: return "Ctrl";
    case Modifiers::shift: return "Shift";
    case Modifiers::alt: return "Alt";
    default: return {};
    }
}

std::string UserInterface::getModifierNames(Modifiers modifiers) const {
    std::string names;
    for (const Modifiers::Flag flag : {Modifiers::ctrl, Modifiers::shift, Modifiers::alt})
        if (modifiers.has(flag))
            names += (names.empty() ? "" : "+") + getModifierName(flag);
    return names;
}

void UserInterface::setBackground(std::string_view imageFileName) {
    Bitmap image;
    image.loadResource(imageFileName);

    Control& root = getRootControl();
    if (image.bounds() == root.localRect()) {
        background_.copyFrom(image);
    } else {
        background_.setSize(root.width(), root.height());
        background_.clear();
        Canvas& canvas = background_.getCanvas();
        canvas.drawBitmap(image, Point{});
        // Fills the columns right of the image from its own right end. With an image 300 wide and
        // a root 500 wide, the source starts at 2 * 300 - 500 = 100, so columns 300 to 499 repeat
        // 100 to 299.
        canvas.drawBitmap(image, {image.width(), 0, root.width(), root.height()},
                          {2 * image.width() - root.width(), 0});
        background_.hasAlpha = image.hasAlpha;
    }
    root.invalidate();
}

void UserInterface::addListener(Listener& listener) {
    listeners_.push_back(&listener);
}

void UserInterface::removeListener(Listener& listener) {
    std::erase(listeners_, &listener);
}

void UserInterface::postDeferredCall(Component& component) {
    // The component is held weakly here, and the event is only a wake-up. The first one runs every
    // waiting call, so later ones may find the list empty.
    deferredCalls_.emplace_back(&component);
    postEvent(deferredCallCode, 0);
}

void UserInterface::dispatchEvents() {
    const Weak self(this);
    Event event{};
    // self is tested first, since the other conditions read members that are gone once a handler
    // has deleted the window.
    while (self && !destroying_ && events_.pop(event)) {
        if (event.code == deferredCallCode)
            runDeferredCalls();
        else
            deliver(event);
    }
}

void UserInterface::runDeferredCalls() {
    const Weak self(this);
    while (self && !deferredCalls_.empty()) {
        Component* component = deferredCalls_.front();
        // Removed before the call, so that a handler that re-enters dispatchEvents does not run it
        // a second time.
        deferredCalls_.pop_front();
        if (component)
            component->deferredCall();
    }
}

void UserInterface::deliver(Event event) {
    const Weak self(this);
    // Goes by index from the newest listener to the oldest, because a handler may add or remove
    // listeners; the bounds check covers a list that has shrunk.
    for (std::size_t i = listeners_.size(); self && i-- > 0;)
        if (i < listeners_.size())
            listeners_[i]->event(event.code, event.value);
}

void UserInterface::setHint(const std::string& text) {
    if (destroying_)
        return;
    // Made on first use, as the constructor of this base class cannot reach the platform's
    // createTimer.
    if (!hintTimer_) {
        hintTimer_ = createTimer();
        hintTimer_->interval = hintDelayMs;
        hintTimer_->tickEvent.add([this] { hintTimerTick(); });
    }

    if (!text.empty()) {
        hintText_ = text;
        hintTimer_->restart();
    } else if (!hintText_.empty()) {
        showHint({});
    }
}

void UserInterface::hintTimerTick() {
    showHint(hintText_);
}

void UserInterface::showHint(const std::string& text) {
    // Makes the timer fire once for each hint, and also drops a hint still waiting when an empty
    // text arrives.
    hintTimer_->running = false;
    for (Listener* listener : listeners_)
        listener->hintChanged(text);
}

void UserInterface::setMouseCapture(Control* control, Capture reason) {
    const bool wasCaptured = std::exchange(captor_, control) != nullptr;
    captureReason_ = reason;
    // The system is told only when capture begins or ends, not when it passes from one control to
    // another.
    if (wasCaptured != (control != nullptr))
        captureSystemMouse(control != nullptr);
}

std::optional<MouseButton> UserInterface::heldButton() const {
    if (!captor_ || isWheelCaptured())
        return std::nullopt;
    return captureReason_ == Capture::leftButton ? MouseButton::left : MouseButton::right;
}

Control& UserInterface::mouseTarget() {
    return captor_ ? *captor_ : getRootControl();
}

void UserInterface::mouseDown(MouseButton button, Point point, Modifiers modifiers) {
    if (isOtherButtonHeld(button))
        return;

    // A second press of the held button means that its release got lost.
    const Weak self(this);
    if (heldButton())
        cancelMouse();
    // The release sent by cancelMouse may have run a handler that deleted the window.
    if (!self)
        return;

    // Chosen before a wheel capture is dropped, so the press still goes to the control that the
    // wheel was turning.
    Control& target = mouseTarget();
    if (isWheelCaptured())
        setMouseCapture(nullptr);
    target.dispatchMouseDown(button, point - target.offsetInRoot(), modifiers);
}

void UserInterface::mouseMove(Point point, Modifiers modifiers) {
    const Point travel = point - wheelPoint_;
    // Either axis alone can end the capture: after a turn at (100, 100), a move to (104, 104)
    // keeps it and one to (105, 100) releases it.
    if (isWheelCaptured() && std::max(std::abs(travel.x), std::abs(travel.y)) >= wheelCaptureReachPixels)
        setMouseCapture(nullptr);

    const Weak self(this);
    const bool wasCaptured = captor_ != nullptr;
    Control& target = mouseTarget();
    target.dispatchMouseMove(point - target.offsetInRoot(), modifiers);
    // If the handler gave up the capture, the same move is sent again from the root, so that the
    // control under the pointer learns of it.
    if (self && wasCaptured && !captor_)
        getRootControl().dispatchMouseMove(point, modifiers);
}

void UserInterface::mouseUp(MouseButton button, Point point, Modifiers modifiers) {
    if (isOtherButtonHeld(button))
        return;
    Control& target = mouseTarget();
    target.dispatchMouseUp(button, point - target.offsetInRoot(), modifiers);
}

void UserInterface::mouseWheel(Point point, Modifiers modifiers, WheelTurn turn) {
    // Stored before the dispatch, so that it is already up to date if the handler takes the wheel
    // capture.
    wheelPoint_ = point;
    Control& target = mouseTarget();
    target.dispatchMouseWheel(point - target.offsetInRoot(), modifiers, turn);
}

void UserInterface::mouseLeft() {
    if (!captor_)
        getRootControl().setHovered(nullptr);
}

void UserInterface::cancelMouse() {
    // A held button ends through the ordinary release path, at a point outside the root; a wheel
    // capture has no release to deliver and is simply dropped.
    if (const auto button = heldButton())
        mouseUp(*button, outsideEveryControl, {});
    else
        setMouseCapture(nullptr);
}

} // namespace lumaris::gui
