/*
 * Checks a veil that darkens a window except for chosen cut-outs, and drags that run from a source
 * probe to two target probes. Probes write what happens to them into a shared log; log.take()
 * hands over the text and empties it, so an expectation covers just the events since the last one.
 * Time is moved by hand with ui.advance, which pins fades and rest delays to the millisecond. The
 * Dragging tests go from begin() to expectDragOver(), which also catches late events and a stage
 * that was left behind.
 */
#include "gui/overlays/DragStage.h"
#include "tests/support/gui/ProbeTest.h"

namespace lumaris::gui {
namespace {

using support::Probe;
using Overlays = support::ProbeTest;

constexpr Colour red{255, 0, 0, 255};

TEST_F(Overlays, VeilEverythingButTheCutOutsThemselves) {
    Probe& panel = probe(root, "panel", {50, 50, 150, 150});
    Probe& knob = probe(panel, "knob", {10, 10, 50, 50});
    // Its left edge at 200 lies beyond the panel's width of 100, so its red never shows and no
    // hole may open in the veil there.
    Probe& hidden = probe(panel, "hidden", {200, 0, 220, 20});
    knob.colour = hidden.colour = red;
    // The dot covers the knob's first pixels, {60, 60} in the root, yet red is expected there: a
    // cut-out shows itself without its children.
    probe(knob, "dot", {0, 0, 5, 5}).colour = colours::white;

    Overlay& overlay = root.add<Overlay>(ui);
    overlay.addCutOut(knob);
    overlay.addCutOut(hidden);
    overlay.show();

    EXPECT_EQ(ui.pixelAt({60, 60}), red);
    // The knob spans 60 to 100 in the root with the far edge excluded, so 99 is its last pixel and
    // 100 is already veiled.
    EXPECT_EQ(ui.pixelAt({99, 99}), red);
    EXPECT_NEAR(ui.pixelAt({100, 99}).r, 96, 1);
    EXPECT_NEAR(ui.pixelAt(hidden).r, 96, 1);
}

TEST_F(Overlays, FindTheTopmostLivingCutOutAndAimPastANestedOne) {
    Probe& ring = probe(root, "ring", {10, 10, 70, 70});
    Probe& knob = probe(root, "knob", {20, 20, 60, 60});
    Probe& other = probe(root, "other", {100, 10, 120, 30});
    Overlay& overlay = root.add<Overlay>(ui);
    // The order of adding gives the indices: ring 0, knob 1, other 2.
    for (Probe* each : {&ring, &knob, &other})
        overlay.addCutOut(*each);
    overlay.show();

    EXPECT_EQ(overlay.getCutOutAt({40, 40}), 1);
    // The ring's own centre {40, 40} belongs to the knob, so the aim moves into the strip between
    // the knob's bottom at 60 and the ring's at 70.
    EXPECT_EQ(overlay.getCutOutCenter(0), (Point{40, 64}));
    EXPECT_EQ(overlay.getCutOutCenter(1), (Point{40, 40}));

    knob.destroy();
    ui.render();
    EXPECT_EQ(overlay.getCutOutAt({40, 40}), 0);
    // A dead cut-out keeps its place in the list, so the index of a later one does not shift.
    EXPECT_EQ(overlay.getCutOutAt({110, 20}), 2);
    ring.enabled = false;
    EXPECT_EQ(overlay.getCutOutAt({40, 40}), -1);
}

TEST_F(Overlays, FadeInAndOutAndAreDeletedFromTheEventQueue) {
    // The overlay deletes itself after hiding, so the test may hold it only weakly.
    const Weak fading(&root.add<Overlay>(ui));
    fading->animator = &animator;
    fading->show();
    EXPECT_EQ(fading->opacity, 1);
    ui.advance(150);
    EXPECT_EQ(fading->opacity, 255);
    fading->hide();
    ui.advance(100);
    // Half of 255 is left after 100 ms, so fading out takes longer than the 150 ms that were
    // enough for fading in.
    EXPECT_EQ(fading->opacity, 127);
    ui.advance(150);
    EXPECT_FALSE(fading);

    const Weak plain(&root.add<Overlay>(ui));
    plain->show();
    plain->hide();
    // Without an animator the opacity drops at once, but the deletion still waits for the event
    // queue.
    EXPECT_EQ(plain->opacity, 0);
    ui.dispatchEvents();
    EXPECT_FALSE(plain);
}

TEST_F(Overlays, OutliveTheirCutOutsAndDieWithTheWindowMidFade) {
    Probe& knob = probe(root, "knob", {10, 10, 50, 50});
    const Weak overlay(&root.add<Overlay>(ui));
    overlay->animator = &animator;
    overlay->addCutOut(knob);
    overlay->show();
    ui.advance(70);
    knob.destroy();
    ui.render();
    EXPECT_EQ(overlay->getCutOutAt({20, 20}), -1);
    EXPECT_EQ(overlay->cutOut(0), nullptr);

    overlay->hide();
    ui.advance(100);
    ui.shutDown();
    ui.settle();
    EXPECT_FALSE(overlay);
    EXPECT_EQ(log.take(), "knob deleted");
}

class Dragging : public support::ProbeTest, private DragManager::Listener {
protected:
    Dragging() {
        // b is registered before a, and on the top layer; where the two overlap, the pointer is
        // expected to reach b.
        manager.addTarget(b, DragManager::Role::hoverOnly, DragManager::Layer::top);
        manager.addTarget(a);
        source.mouseDownEvent.add([this] { manager.startDrag(source, std::make_unique<DragObject>()); });
        source.clickEvent.add([this] { log.add("source click"); });
    }

    void begin(MouseButton button = MouseButton::left) {
        ui.press(source, {}, button);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(log.take(), "a started, b started");
        ASSERT_TRUE(manager.isActive());
    }

    void expectDragOver() {
        EXPECT_FALSE(manager.isActive());
        ui.settle();
        // The source logs its clicks, so an empty log also proves that the drag did not end in a
        // click on it.
        EXPECT_EQ(log.take(), "");
        EXPECT_FALSE(stage);
        EXPECT_FALSE(ui.hasSystemCapture());
    }

    Probe& source = probe(root, "source", {0, 0, 20, 20});
    Probe& a = probe(root, "a", {100, 0, 160, 50});
    Probe& b = probe(root, "b", {150, 0, 200, 50});
    DragManager manager{*this};
    Weak<DragStage> stage;

private:
    std::unique_ptr<DragStage> createDragStage() override {
        auto made = std::make_unique<DragStage>(ui, manager);
        made->animator = &animator;
        // Ownership leaves with the returned pointer; the weak reference lets the tests see when
        // the stage is gone.
        stage = made.get();
        return made;
    }
};

TEST_F(Dragging, TargetsHearThePointerComeRestAndGo) {
    begin();
    ui.moveTo(a);
    ui.advance(390);
    // x = 155 lies in both a (100 to 160) and b (150 to 200). Neither 390 ms stay reaches the 400
    // ms of a rest, and the time spent on a does not count for b.
    ui.moveTo({155, 10});
    ui.advance(390);
    EXPECT_EQ(log.take(), "a entered, a left, b entered");
    ui.render();
    EXPECT_EQ(a.lastState, DrawState::cutOut);
    EXPECT_EQ(b.lastState, DrawState::currentTarget);

    ui.moveTo({160, 10});
    // Moving within b did not restart its clock: 390 + 10 ms make the rest.
    ui.advance(10);
    EXPECT_EQ(log.take(), "b rested");
    ui.settle();
    ui.moveTo({50, 100});
    ui.release();
    EXPECT_EQ(log.take(), "b left, a ended, b ended");
    expectDragOver();
}

TEST_F(Dragging, NoTargetHearsOfARestAfterTheRelease) {
    for (const MouseButton button : {MouseButton::left, MouseButton::right}) {
        begin(button);
        ui.moveTo(a);
        ui.advance(399);
        ui.release({}, button);
        // This would be the 400th millisecond over a, had the button not been released.
        ui.advance(1);
        EXPECT_EQ(log.take(), "a entered, a ended, b ended");
        expectDragOver();
    }
}

TEST_F(Dragging, ATargetMayDieUnderThePointer) {
    begin();
    ui.moveTo(a);
    a.destroy();
    ui.settle();
    ui.render();
    ui.moveTo(b);
    ui.release();
    // A deleted target gets neither "left" nor "ended", while the surviving one is served as
    // usual.
    EXPECT_EQ(log.take(), "a entered, a deleted, b entered, b ended");
    expectDragOver();
}

TEST_F(Dragging, DeathOfTheSourceCancelsTheDrag) {
    begin();
    source.destroy();
    ui.moveTo(a);
    // The move onto a comes after the source's death, so "a entered" must be missing.
    EXPECT_EQ(log.take(), "source deleted, a ended, b ended");
    expectDragOver();
}

TEST_F(Dragging, TheWindowMayCloseInTheMiddle) {
    begin();
    ui.moveTo(a);
    ui.shutDown();
    // Closing the window tells no target that the drag has ended; only the deletions are logged,
    // the last probe first.
    EXPECT_EQ(log.take(), "a entered, b deleted, a deleted, source deleted");
    expectDragOver();
}

} // namespace
} // namespace lumaris::gui
