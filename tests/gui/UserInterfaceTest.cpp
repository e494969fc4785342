/*
 * Tests the interface as a whole: its event queue, its deletion from inside its own callbacks,
 * hints, the background and modifier names. A listener writes events and hints to the same log as
 * the probes, so one string shows the order of both. Time passes only as the tests advance it,
 * which makes the hint delays exact.
 */
#include "gui/Timer.h"
#include "tests/support/gui/ProbeTest.h"

namespace lumaris::gui {
namespace {

using support::Probe;
using support::WindowlessInterface;

struct LoggingListener : UserInterface::Listener {
    explicit LoggingListener(support::ProbeLog& destination) : log(destination) {}

    void event(int code, int value) override {
        log.add(std::to_string(code) + ":" + std::to_string(value));
        // The entry is logged before the hook runs, so it is there even if the hook deletes the
        // interface.
        if (onEvent)
            onEvent(code);
    }

    void hintChanged(const std::string& text) override { log.add("hint '" + text + "'"); }

    support::ProbeLog& log;
    std::function<void(int)> onEvent;
};

class Interface : public support::ProbeTest {
protected:
    Interface() { ui.addListener(listener); }

    LoggingListener listener{log};
};

TEST_F(Interface, DeliversEventsAndTheDeferredCallsOfTheLiving) {
    Probe& a = probe(root, "a", {});
    Probe& doomed = probe(root, "doomed", {});
    Probe& b = probe(root, "b", {});
    ui.postEvent(-1025, 7);
    ui.postDeferredCall(a);
    ui.postEvent(3, -1);
    ui.postDeferredCall(doomed);
    ui.postDeferredCall(b);
    // Destroyed while its deferred call is still queued; that call must be dropped.
    doomed.destroy();

    ui.dispatchEvents();
    // The deferred calls run together at the place of the first, so b comes before event 3
    // although it was posted later.
    EXPECT_EQ(log.take(), "doomed deleted, -1025:7, a deferred, b deferred, 3:-1");
}

TEST_F(Interface, MayBeDeletedByAListenerEvenInANestedDrain) {
    auto doomed = std::make_unique<WindowlessInterface>();
    doomed->addListener(listener);
    // Event 1 starts a second drain inside the first, and event 2 deletes the interface within it.
    // Both drains must then end without touching the interface, and event 3 is not delivered.
    listener.onEvent = [&](int code) { code == 1 ? doomed->dispatchEvents() : doomed.reset(); };
    for (const int code : {1, 2, 3})
        doomed->postEvent(code, 0);

    doomed->settle();
    EXPECT_EQ(log.take(), "1:0, 2:0");
}

TEST_F(Interface, MayBeDeletedWhileAControlHoldsTheMouseAndRunsATimer) {
    struct Ticking : Control {
        using Control::Control;
        std::unique_ptr<Timer> timer = ui().createTimer();
    };

    auto doomed = std::make_unique<WindowlessInterface>();
    // The weak reference turns false when the control dies, so it can be tested after the
    // interface is gone.
    const Weak control(&doomed->getRootControl().add<Ticking>(*doomed));
    control->setSize(10, 10);
    control->hint = "Pending";
    control->timer->running = true;
    // The interface goes in the middle of the press, with the rest of the click still to come and
    // the timer and hint outstanding.
    control->mouseDownEvent.add([&] { doomed.reset(); });

    doomed->click(*control);
    EXPECT_FALSE(control);
}

TEST_F(Interface, ShowsTheHintOfWhereThePointerRests) {
    Probe& a = probe(root, "a", {0, 0, 50, 50});
    Probe& b = probe(root, "b", {50, 0, 100, 50});
    a.hint = "A";
    b.hint = "B";

    ui.moveTo(a);
    ui.advance(1400);
    ui.moveTo(b);
    // Moving to b starts the wait again. Otherwise the 1400 ms over a and 1499 ms over b would add
    // up to 2899 ms, far more than a hint needs.
    ui.advance(1499);
    EXPECT_EQ(log.take(), "hint ''");
    ui.advance(5000);
    EXPECT_EQ(log.take(), "hint 'B'");
    ui.click(b);
    EXPECT_EQ(log.take(), "hint ''");

    ui.hintsEnabled = false;
    ui.moveTo(a);
    ui.advance(5000);
    EXPECT_EQ(log.take(), "");
}

TEST_F(Interface, WidensItsBackgroundInPlaceByRepeatingTheRightPart) {
    Bitmap image;
    image.loadResource("Background.png");
    // Taken once, before any background is set. The later checks go through this reference, so the
    // bitmap must be changed in place and not replaced by another.
    const Bitmap& background = ui.background();

    for (const int extra : {0, 100}) {
        root.setSize(image.width() + extra, image.height());
        ui.setBackground("Background.png");
        ASSERT_EQ(background.bounds(), root.localRect());
        const Bitmap& screen = ui.render();
        // Columns past the image's width must repeat its last columns: with a 500 pixel image and
        // 100 extra, column 550 equals image column 450. Checking each seventh row keeps the loop
        // short.
        for (int x = 0; x < root.width(); ++x)
            for (int y = 0; y < root.height(); y += 7)
                ASSERT_EQ(screen.getPixel({x, y}), image.getPixel({x < image.width() ? x : x - extra, y}));
    }
}

TEST_F(Interface, NamesModifiersInTheUsualOrder) {
    EXPECT_EQ(ui.getModifierNames(Modifiers::alt | Modifiers::shift | Modifiers::ctrl), "Ctrl+Shift+Alt");
    // Mouse buttons share the bits with the keys but have no name here.
    EXPECT_EQ(ui.getModifierNames(Modifiers::alt | Modifiers::leftButton), "Alt");
}

} // namespace
} // namespace lumaris::gui
