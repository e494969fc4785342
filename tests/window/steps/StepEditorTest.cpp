/*
 * Exercises the step editor of an oscillator: selecting, dragging, adding and removing steps, and
 * the layout that follows from them. The fixture sets up four steps through automation, and its
 * helpers look up panel, editor and step interface afresh at each call, since these come and go
 * with the parameters. Clicking handles builds a selection, which decides what a drag, a control
 * of the step interface or the add and remove buttons act on. Values are compared together with
 * undo steps and open gestures.
 */
#include "tests/support/window/WindowTest.h"
#include "window/sources/XLFOSourceInterface.h"
#include "window/steps/PhaseOffsetSlider.h"
#include "window/steps/StepCurve.h"
#include "window/steps/StepInterface.h"
#include "window/steps/StepSlider.h"
#include "window/steps/XLFOController.h"

namespace lumaris {
namespace {

using gui::Modifiers;
using Steps = std::vector<int>;

/// One oscillator with four steps, at -0.5, 0, 0.5 and 0. A slider travels 88 pixels.
class StepEditorTest : public support::WindowTest {
protected:
    // Steps 1 and 3 are not set here and keep their default of 0.
    StepEditorTest() {
        automate(parameters.xlfos.numActive(), 1);
        automate(steps.numActive(), 4);
        automate(steps[0].value, -0.5f);
        automate(steps[2].value, 0.5f);
    }

    XLFOSourceInterface& panel() { return *all<XLFOSourceInterface>().at(0); }
    XLFOController& editor() { return panel().editor(); }
    StepInterface& stepInterface() { return *all<StepInterface>().at(0); }

    // Computed from the current handle position, so the spot has to be asked for again after a
    // value has changed.
    support::Spot handle(int index) {
        const StepSlider& slider = editor().slider(index);
        return {slider, {slider.width() / 2, slider.handlePosition().y + slider.handleHeight() / 2}};
    }

    void click(support::Spot spot, Modifiers keys = {}) {
        ui().click(spot, keys);
        ui().settle();
    }

    // Ctrl toggles, so a step that is already selected drops out, and what was selected before
    // stays in.
    void select(const Steps& indices) {
        for (const int index : indices)
            click(handle(index), Modifiers::ctrl);
    }

    // Rounded to hundredths, so that tiny errors from pixel arithmetic do not break exact
    // comparisons.
    std::vector<float> values() {
        std::vector<float> active;
        for (int index = 0; index < steps.activeCount(); ++index)
            active.push_back(std::round(steps[index].value.getValue() * 100) / 100);
        return active;
    }

    std::string title() { return all<gui::Label>(&stepInterface()).at(0)->line().text; }

    XLFOParameterSet& oscillator = parameters.xlfos[0];
    // Refers into the oscillator and so has to be declared after it.
    XLFOParameterSet::StepParameterSetList& steps = oscillator.steps;
};

TEST_F(StepEditorTest, PanelFollowsTheStepsAndTheSelection) {
    // Steps have a whole number of pixels, which is why 11 steps (11 * 19 = 209) are narrower than
    // 10 (10 * 21 = 210). The rest of the panel adds a constant 179.
    for (const auto& [count, width] : {std::pair{1, 50}, {10, 210}, {11, 209}, {16, 256}, {8, 200}}) {
        automate(steps.numActive(), static_cast<float>(count));
        EXPECT_EQ(editor().width(), width) << count;
        EXPECT_EQ(panel().width(), width + 179);
    }

    // Clicks without settling, to catch the step interface halfway through opening.
    ui().click(handle(4));
    ui().advance(100);
    EXPECT_GT(stepInterface().width(), 0);
    EXPECT_LT(stepInterface().width(), stepInterface().fullWidth());
    ui().settle();
    EXPECT_EQ(editor().width(), 200 + stepInterface().fullWidth());
    // The selected fifth step disappears, so the step interface has to close as well.
    automate(steps.numActive(), 1);
    EXPECT_EQ(editor().width(), 50);
}

TEST_F(StepEditorTest, ClicksSelectAndEditNothing) {
    // The rows build on each other: each click starts from the selection the row before it left.
    // The last one extends from step 3 back to step 1.
    const struct {
        int step;
        Modifiers keys;
        Steps selection;
        const char* title;
    } clicks[] = {{2, {}, {2}, "Step 3"},
                  {0, Modifiers::ctrl, {0, 2}, "(Multiple)"},
                  {2, Modifiers::ctrl, {0}, "Step 1"},
                  {3, {}, {3}, "Step 4"},
                  {1, Modifiers::shift, {1, 2, 3}, "(Multiple)"}};
    for (const auto& c : clicks) {
        click(handle(c.step), c.keys);
        EXPECT_EQ(editor().selectedSteps(), c.selection);
        EXPECT_EQ(title(), c.title);
    }
    click({editor(), {20, 10}});
    EXPECT_EQ(editor().selectedSteps(), Steps{});
    select({1});
    click(withHint("The Hide button"));
    EXPECT_EQ(editor().selectedSteps(), Steps{});
    EXPECT_EQ(values(), (std::vector{-0.5f, 0.0f, 0.5f, 0.0f}));
    // Selecting is not an edit and must leave nothing to undo.
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(StepEditorTest, DragKeepsTheDifferencesOfTheSelectionAndTheKnobLevelsThem) {
    select({0, 2});
    // 88 pixels cover the range of 2, so 11 pixels up add 0.25 to both selected steps: -0.5
    // becomes -0.25 and 0.5 becomes 0.75.
    ui().dragBy(handle(0), {0, -11});
    // Step 1 is not selected, so it moves alone, by 22 / 44 = 0.5, and the selection stays as it
    // was.
    ui().dragBy(handle(1), {0, 22});
    EXPECT_EQ(values(), (std::vector{-0.25f, -0.5f, 0.75f, 0.0f}));
    EXPECT_EQ(editor().selectedSteps(), (Steps{0, 2}));
    EXPECT_EQ(undoCount(), 2);

    // The window catches up in the middle of the drag, which must go on.
    ui().press(withHint("The Value knob"));
    for (int stride = 0; stride < 2; ++stride) {
        ui().moveTo(ui().pointer() + gui::Point{0, 25});
        ui().advance(100);
    }
    ui().release();
    // The knob starts from the 0.75 of step 2. Its 50 pixels down take off 0.5, and both selected
    // steps get the resulting 0.25.
    EXPECT_EQ(values(), (std::vector{0.25f, -0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(undoCount(), 3);
}

TEST_F(StepEditorTest, StepInterfaceEditsEverySelectedStep) {
    select({1, 3});
    // The interface shows the controls of step 3, the last one selected, but its edits reach step
    // 1 too.
    choose(controlOf(steps[3].glideFunction), {"Sine"});
    click(controlOf(steps[3].random));
    for (const int index : {0, 1, 2, 3}) {
        EXPECT_EQ(steps[index].glideFunction.getValueText(), index % 2 ? "Sine" : "Linear");
        EXPECT_EQ(steps[index].random.getTypedValue(), index % 2 == 1);
    }
    // A random step has no value of its own to set, so the knob is disabled and dragging the
    // handle changes nothing.
    EXPECT_FALSE(withHint("The Value knob").enabled);
    ui().dragBy(handle(1), {0, 20});
    EXPECT_EQ(steps[1].value.getValue(), 0);

    ui().press(controlOf(steps[3].glide));
    // Step 3 vanishes while its glide knob is held, which has to end the gesture without a
    // release.
    automate(steps.numActive(), 2);
    EXPECT_FALSE(host.hasOpenGestures());
}

TEST_F(StepEditorTest, StepsAreAddedAndRemovedAtTheSelection) {
    gui::Control& add = withHint("The Add Step button");
    gui::Control& remove = withHint("The Remove Step button");
    select({0, 2});
    click(add);
    // The new step goes in behind the last selected one, copies its 0.5 and becomes the selection.
    EXPECT_EQ(values(), (std::vector{-0.5f, 0.0f, 0.5f, 0.5f, 0.0f}));
    EXPECT_EQ(editor().selectedSteps(), Steps{3});

    // Ctrl adds step 0 to the still selected step 3, so the two clicks below take out three steps
    // in all.
    select({0});
    click(remove);
    click(remove);
    EXPECT_EQ(values(), (std::vector{0.0f, 0.5f}));
    select({0, 1});
    click(remove);
    EXPECT_EQ(values(), std::vector{0.0f});
    // One step has to remain, even when both were selected.
    EXPECT_FALSE(remove.enabled);
    EXPECT_EQ(undoCount(), 4);

    automate(steps.numActive(), 16);
    EXPECT_FALSE(add.enabled);
}

TEST_F(StepEditorTest, SnapGridSurvivesAMoveToAnotherOscillator) {
    automate(parameters.xlfos.numActive(), 2);
    automate(parameters.xlfos[1].snap, 1);
    // The second oscillator moves into the first place and brings its snap setting along.
    click(panel().removeButton());

    ui().dragBy(handle(0), {0, -9});
    // 9 pixels are 9 / 44 = 0.205, and the nearest twelfth is 2 / 12. Without the grid, the next 9
    // pixels add their exact amount.
    EXPECT_NEAR(steps[0].value.getValue(), 2 / 12.0f, 1e-6);
    automate(oscillator.snap, 0);
    ui().dragBy(handle(0), {0, -9});
    EXPECT_NEAR(steps[0].value.getValue(), 2 / 12.0f + 9 / 44.0f, 1e-3);
}

TEST_F(StepEditorTest, CurveOfTheLastStepGlidesIntoTheFirst) {
    automate(steps[3].glide, 0.25f);
    automate(oscillator.glide, 0.25f);
    const auto width = static_cast<float>(editor().slider(3).width());
    const StepCurve curve(editor(), 3);
    // The two glides of 0.25 add up, so the second half of the step glides from 0 (y 51) to the
    // -0.5 of the first step (y 73), passing y 62 at three quarters. Beyond the end the curve
    // stays level.
    for (const auto& [share, y] : {std::pair{0.0f, 51}, {0.5f, 51}, {0.75f, 62}, {1.0f, 73}, {1.5f, 73}})
        EXPECT_NEAR(curve.evaluate(share * width), y, 0.01) << share;
}

TEST_F(StepEditorTest, PhaseMarkerWrapsRoundAndResetsInsideItsGesture) {
    const PhaseOffsetSlider& marker = *all<PhaseOffsetSlider>().at(0);
    // A lambda because the marker moves: the spot has to be worked out anew for each use.
    const auto onMarker = [&] { return support::Spot(marker, {marker.getLocalRect().left + 3, 98}); };
    // Two and a quarter widths to the left are -2.25 turns, which wrap round to 0.75.
    ui().dragBy(onMarker(), {-marker.width() * 9 / 4, 0});
    EXPECT_NEAR(oscillator.phaseOffset.getValue(), 0.75, 0.01);
    host.takeEdits();

    ui().click(onMarker(), Modifiers::ctrl);
    EXPECT_EQ(host.takeEdits(), "begin XLFO 1 Phase Offset, set XLFO 1 Phase Offset, end XLFO 1 Phase Offset");
    EXPECT_EQ(oscillator.phaseOffset.getValue(), 0);
}

TEST_F(StepEditorTest, PanelMayGoInTheMiddleOfAResizeAndADrag) {
    // The fixture's own click would let the resize finish, so these go straight to the pointer.
    ui().click(handle(0), Modifiers::ctrl);
    ui().click(handle(2), Modifiers::ctrl);
    ui().press(handle(2));
    ui().moveTo(ui().pointer() + gui::Point{0, 20});
    automate(parameters.xlfos.numActive(), 0);
    EXPECT_FALSE(host.hasOpenGestures());
    // The release arrives after the panel has gone and must find nothing left to act on.
    ui().release();
    EXPECT_TRUE(all<XLFOController>().empty());
}

} // namespace
} // namespace lumaris
