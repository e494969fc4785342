/*
 * Drags and clicks the two filter handles in the open panel and compares where the parameters end
 * up. The fixture turns pixel positions into parameter values and back, so that the cases can be
 * written in display coordinates with each handle starting at a known spot. Undo steps and host
 * edits are checked alongside, and the last test evaluates the drawn curve directly without a
 * window.
 */
#include "window/filter/FilterController.h"

#include "tests/support/window/WindowTest.h"
#include "window/filter/FilterButton.h"
#include "window/product/DelayDisplay.h"

namespace lumaris {
namespace {

using gui::Modifiers;
using gui::Point;

/// The filter panel, open. A handle ranges over 266 x 120 pixels inside a margin of 10.
class FilterPanel : public support::WindowTest {
protected:
    FilterPanel() {
        ui().click(*all<FilterButton>().front());
        place(0, {60, 100});
        place(1, {200, 60});
    }

    // Vertical pixels count downwards while the peak counts up from the lower edge at 130. The
    // centre (60, 100) gives a frequency of 50 / 266, about 0.188, and a peak of 30 / 120 = 0.25.
    void place(int filter, Point centre) {
        automate(parameters.filters[filter].freq, (static_cast<float>(centre.x) - 10) / 266);
        automate(parameters.filters[filter].peak, (130 - static_cast<float>(centre.y)) / 120);
    }

    /// Where the parameters, not the display, put the two handles.
    std::vector<Point> handles() const {
        std::vector<Point> centres;
        for (const FilterParameterSet& filter : parameters.filters)
            centres.push_back({static_cast<int>(std::lround(10 + filter.freq.getValue() * 266)),
                               static_cast<int>(std::lround(130 - filter.peak.getValue() * 120))});
        return centres;
    }

    support::Spot at(Point point) const { return {display, point}; }

    FilterController& display = window().delayDisplay().filterController();
    /// How far from its centre a handle still sticks out from under the middle handle.
    const int handleRim = display.handleImages.normal.width() / 2 - 2;
};

TEST_F(FilterPanel, HandlesMoveAloneTogetherOrMirrored) {
    // Distances are added to the handle's centre and not to the point grabbed: a grab at 62, 101
    // moved by 20, -30 takes the handle from 60, 100 to 80, 70. The far drag stops at 276 = 10 +
    // 266 and at the upper edge, 10. The middle handle lies halfway at 130, 80 and carries both.
    // Mirrored, the second handle gets the opposite distance: 200 - 30 and 60 + 50.
    const struct {
        const char* gesture;
        Point grabbed, distance;
        Modifiers keys;
        std::vector<Point> expected;
        int undoSteps = 1;
    } cases[] = {
        {"one handle, off centre", {62, 101}, {20, -30}, {}, {{80, 70}, {200, 60}}},
        {"beyond the edges", {200, 60}, {500, -500}, {}, {{60, 100}, {276, 10}}},
        {"linked", {200, 60}, {10, 5}, Modifiers::alt, {{70, 105}, {210, 65}}},
        {"middle handle", {130, 80}, {-10, 5}, Modifiers::ctrl, {{50, 105}, {190, 65}}},
        {"mirrored", {60, 100}, {30, -50}, Modifiers::alt | Modifiers::ctrl, {{90, 50}, {170, 110}}},
        {"beside every handle", {130, 20}, {10, 10}, {}, {{60, 100}, {200, 60}}, 0},
    };
    for (const auto& c : cases) {
        place(0, {60, 100});
        place(1, {200, 60});
        const int undoSteps = undoCount();
        ui().dragBy(at(c.grabbed), c.distance, c.keys);
        EXPECT_EQ(handles(), c.expected) << c.gesture;
        EXPECT_EQ(undoCount(), undoSteps + c.undoSteps) << c.gesture;
        EXPECT_FALSE(host.hasOpenGestures()) << c.gesture;
    }
}

TEST_F(FilterPanel, EqualFiltersPartInOppositeDirections) {
    place(1, {60, 100});
    // With both handles on one spot the middle handle lies there too, so the press has to land on
    // the rim. The first filter follows the pointer to 60 + 20 and the second goes to 60 - 20.
    ui().dragBy(at({60 + handleRim, 100}), {20, -10}, Modifiers::alt | Modifiers::ctrl);
    EXPECT_EQ(handles(), (std::vector<Point>{{80, 90}, {40, 110}}));
}

TEST_F(FilterPanel, OfTwoOverlappingHandlesTheHoveredCurvesIsGrabbed) {
    place(1, {60, 100});
    display.hoveredCurve = 1;
    ui().dragBy(at({60 + handleRim, 100}), {20, -10});
    EXPECT_EQ(handles(), (std::vector<Point>{{60, 100}, {80, 90}}));
}

TEST_F(FilterPanel, ModifierClicksCycleResponseAndSlopeWithoutDragging) {
    const FilterParameterSet& filter = parameters.filters[1];
    automate(parameters.filters[1].slope, 1);
    for (const float response : {1.0f, 2.0f, 0.0f}) {
        // Two pixels of movement still count as a click, since the handle is expected at 200, 60
        // in the end.
        ui().dragBy(at({200, 60}), {2, 2}, Modifiers::ctrl | Modifiers::shift);
        EXPECT_EQ(filter.response.getValue(), response);
    }
    for (const float slope : {2.0f, 3.0f, 1.0f}) {
        host.takeEdits();
        ui().click(at({200, 60}), Modifiers::shift);
        EXPECT_EQ(filter.slope.getValue(), slope);
    }
    EXPECT_EQ(host.takeEdits(), "begin Filter 2 Slope, set Filter 2 Slope, end Filter 2 Slope");
    EXPECT_EQ(handles()[1], (Point{200, 60}));
}

TEST_F(FilterPanel, FollowsAutomationExceptUnderTheHandAndSendsNothingBack) {
    EXPECT_EQ(host.takeEdits(), "");
    ui().press(at({60, 100}));
    place(0, {20, 20});
    place(1, {100, 40});
    // The held handle stays at 60 in the display although automation put its parameter at 20.
    // Closing then ends both open gestures without a set.
    EXPECT_NEAR(display.handleCentre(0).x, 60, 0.01);
    EXPECT_NEAR(display.handleCentre(1).x, 100, 0.01);
    close();
    EXPECT_EQ(host.takeEdits(), "begin Filter 1 Freq, begin Filter 1 Peak, end Filter 1 Freq, end Filter 1 Peak");
}

TEST_F(FilterPanel, ASwitchedOffFilterIsDimmedButItsKnobsStillWorkAndLink) {
    const gui::Control& knob = controlOf(parameters.filters[1].freq);
    automate(parameters.filters[1].enabled, 1);
    const support::Spot rim(knob, {knob.width() / 2, 4});
    const gui::Colour lit = ui().pixelAt(rim);
    ui().click(controlOf(parameters.filters[1].enabled));
    ui().settle();
    EXPECT_FALSE(parameters.filters[1].enabled.getTypedValue());
    EXPECT_NE(ui().pixelAt(rim), lit);

    ui().dragBy(knob, {0, -10}, Modifiers::alt);
    const auto moved = handles();
    EXPECT_GT(moved[1].x, 200);
    EXPECT_NEAR(moved[0].x - 60, moved[1].x - 200, 1);
}

TEST(FilterCurve, PassesThroughThePeakAndLeavesByItsStopBands) {
    using enum FilterSketch::Response;
    constexpr float passBand = 120, belowDisplay = 286;
    const struct {
        FilterSketch::Response response;
        int slope, left, right;
        float leftY, rightY;
    } cases[] = {
        {lowPass, 1, 100 - 1300, 100 + 133, passBand, belowDisplay},
        {highPass, 2, 100 - 87, 100 + 1300, belowDisplay, passBand},
        {bandPass, 3, 100 - 53, 100 + 53, belowDisplay, belowDisplay},
    };
    for (const auto& c : cases) {
        // A centre of 100.6 is cut down to 100, from which the expected ends are measured. A peak
        // of 0.75 in a height of 120 puts the tip at 120 * 0.25 = 30, and one pixel to either side
        // the curve is already more than 4 pixels lower.
        const FilterCurve curve({.peak = 0.75f, .response = c.response, .slope = c.slope}, {266, 120, 260, true},
                                100.6f);
        EXPECT_EQ(curve.left(), c.left);
        EXPECT_EQ(curve.right(), c.right);
        EXPECT_NEAR(curve.evaluate(static_cast<float>(c.left)), c.leftY, 0.01);
        EXPECT_NEAR(curve.evaluate(static_cast<float>(c.right)), c.rightY, 0.01);
        EXPECT_NEAR(curve.evaluate(100), 30, 0.01);
        EXPECT_GT(std::min(curve.evaluate(99), curve.evaluate(101)), 34) << "the resonance is pointed";
    }
}

} // namespace
} // namespace lumaris
