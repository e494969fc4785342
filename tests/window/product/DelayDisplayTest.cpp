/*
 * Works the knobs, displays and dimming images of the two delay lines and their neighbours through
 * simulated pointer input. Results are read from the parameters and from controls found by class,
 * so several tests depend on the order in which all() lists them: the first value label and the
 * first seven hotspots belong to the left line. Positions are offsets in the root, which ties the
 * expected numbers to the layout that the window starts in.
 */
#include "window/product/DelayDisplay.h"

#include "tests/support/window/WindowTest.h"
#include "window/filter/FilterButton.h"
#include "window/sections/FloatValueLabel.h"

namespace lumaris {
namespace {

using gui::Modifiers;
using gui::Point;

class MiddleBand : public support::WindowTest {
protected:
    // A dimmer is told from other images by its opacity of 170 alone, so one drawn with another
    // opacity would drop out of the list. The order of the corners matters too, since the lists
    // are compared as they are.
    std::vector<Point> shownDimmers() const {
        std::vector<Point> corners;
        for (const gui::Image* image : all<gui::Image>())
            if (image->opacity == 170 && image->visible)
                corners.push_back(image->offsetInRoot());
        return corners;
    }

    DelayParameterSet& left = parameters.delays[0];
    DelayParameterSet& right = parameters.delays[1];
};

TEST_F(MiddleBand, EveryKnobIsInItsPlaceAndStandsForItsTarget) {
    const struct {
        AbstractPluginParameter& parameter;
        Point position;
        int target;
    } knobs[] = {
        {parameters.inputLevel, {5, 139}, 78},
        {left.time, {164, 67}, 0},
        {right.time, {164, 200}, 5},
        {left.feedback, {82, 44}, 2},
        {right.feedback, {82, 241}, 7},
        {left.crossFeedback, {82, 108}, 3},
        {right.crossFeedback, {82, 177}, 8},
        {left.pan, {272, 75}, 4},
        {right.pan, {272, 207}, 9},
        {parameters.dryLevel, {575, 75}, 79},
        {parameters.wetLevel, {575, 208}, 81},
    };
    for (const auto& knob : knobs) {
        const gui::ValueControl& control = controlOf(knob.parameter);
        EXPECT_EQ(control.offsetInRoot(), knob.position) << knob.parameter.getName();
        EXPECT_EQ(window().targetOf(control), knob.target) << knob.parameter.getName();
        // Asking for the parameter at the centre of the knob also shows that nothing else lies on
        // top of it.
        EXPECT_EQ(window().parameterAt(control.getCenterInRoot()), knob.parameter.getIndex());
    }
}

TEST_F(MiddleBand, AltMovesTwinsTogetherAndPansApart) {
    const struct {
        AbstractPluginParameter &dragged, &twin;
        // The sign with which the twin follows. With -1, a pan dragged from 0.5 to 0.6 must take
        // the other one to 0.4.
        float direction;
    } pairs[] = {{left.time, right.time, 1},
                 {right.feedback, left.feedback, 1},
                 {left.crossFeedback, right.crossFeedback, 1},
                 {left.pan, right.pan, -1},
                 {parameters.dryLevel, parameters.wetLevel, 1}};
    for (const auto& pair : pairs) {
        // Both start in the middle, so neither reaches an end of its range and the two distances
        // can be compared.
        automate(pair.dragged, pair.dragged.denormalize(0.5f));
        automate(pair.twin, pair.twin.denormalize(0.5f));
        ui().dragBy(controlOf(pair.dragged), {0, -10}, Modifiers::alt);
        const float moved = pair.dragged.getNormalizedValue() - 0.5f;
        // Without this check, a drag that moved neither parameter would pass the comparison below.
        EXPECT_GT(moved, 0) << pair.dragged.getName();
        EXPECT_NEAR(pair.twin.getNormalizedValue() - 0.5f, pair.direction * moved, 1e-4) << pair.twin.getName();
    }
}

TEST_F(MiddleBand, TheSyncArcSwapsMillisecondsForRatios) {
    const FloatValueLabel& display = *all<FloatValueLabel>().front();
    const auto hotspots = all<HotspotButton>();
    ASSERT_EQ(hotspots.size(), 14u);
    EXPECT_FALSE(hotspots[0]->visible);

    const gui::Control& ring = controlOf(left.sync);
    // The click goes 54 pixels to the right of the centre to hit the ring itself, since the centre
    // answers for another parameter, as the check below shows for the offset.
    ui().click(ring.getCenterInRoot() + Point{54, 0});
    ui().settle();
    ASSERT_EQ(left.sync.getTypedValue(), DelaySync::note);
    EXPECT_EQ(window().parameterAt(ring.getCenterInRoot()), left.offset.getIndex());
    EXPECT_EQ(display.line().text.get(), "-");
    EXPECT_FALSE(hotspots[7]->visible) << "the other line still runs free";

    // The third hotspot of the left line stands for a ratio of 0.75.
    ui().click(*hotspots[2]);
    EXPECT_NEAR(left.offset.toDisplayValue(left.offset.getValue()), 0.75f, 1e-4);
}

TEST_F(MiddleBand, SwitchesDimWhatTheyMakeIneffective) {
    constexpr Point feedback{82, 177}, time{164, 180}, freeze{0, 34}, dry{562, 65};
    // Both links start switched off, so that the first click on each turns it on.
    automate(parameters.feedbackLink, 0);
    automate(parameters.delayLink, 0);
    const struct {
        AbstractPluginParameter& clicked;
        // The steps build on each other and cannot be reordered: freeze, for example, adds its own
        // dimmer and removes the one over the feedback, while the one over the time stays.
        std::vector<Point> dimmers;
    } steps[] = {{parameters.feedbackLink, {feedback}},
                 {parameters.delayLink, {feedback, time}},
                 {parameters.freeze, {time, freeze}},
                 {parameters.dryEnabled, {time, freeze, dry}}};
    for (const auto& step : steps) {
        ui().click(controlOf(step.clicked));
        ui().settle();
        EXPECT_EQ(shownDimmers(), step.dimmers) << step.clicked.getName();
    }
    // The time dimmer is still shown here, yet the knob beneath it must be the one that the
    // pointer finds.
    EXPECT_EQ(window().parameterAt(controlOf(right.time).getCenterInRoot()), right.time.getIndex());

    // The dry dimmer borrows the window's background, which a change of layout renews.
    window().layoutSelected(InterfaceLayout::wide);
    ui().render();
    // The point lies ten pixels to the left of the switch and must still work it. The last step
    // turned the dry signal off, so this click turns it on again.
    ui().click({controlOf(parameters.dryEnabled), {-10, 9}});
    EXPECT_TRUE(parameters.dryEnabled.getTypedValue());
}

TEST_F(MiddleBand, RoutingMovesTheFilterButtons) {
    // The buttons are looked up once and used after the change, so the routing must move these
    // controls and not replace them.
    const auto buttons = all<FilterButton>();
    automate(parameters.filterRouting, 0);
    EXPECT_EQ(buttons[1]->offsetInRoot(), (Point{430, 126}));
    choose(controlOf(parameters.filterRouting), {"Parallel"});
    ui().settle();
    EXPECT_EQ(buttons[0]->offsetInRoot(), (Point{393, 60}));
    EXPECT_EQ(buttons[1]->offsetInRoot(), (Point{393, 192}));
}

} // namespace
} // namespace lumaris
