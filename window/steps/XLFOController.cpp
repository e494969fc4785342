/*
 * Keeps the sliders, the step interface and the editor's size in line with one oscillator.
 * Parameter changes arrive through `refreshAll`, which updates the step count, the snapping and
 * the panel. The selection is stored in the sliders' `selected` flags, and `setSelected` is where
 * they change, together with the linking of sliders, the panel and the size. Sizes are computed by
 * `targetLayout` and put in place by `applyLayout`, either at once in `setup` or gradually by
 * `ResizeAnimation`. The step interface must be added before `setup`, which already uses it.
 */
#include "window/steps/XLFOController.h"

#include "window/generic/GenericPluginInterface.h"
#include "window/steps/PhaseOffsetSlider.h"
#include "window/steps/StepInterface.h"
#include "window/steps/StepSlider.h"

#include <algorithm>

namespace lumaris {
namespace {

constexpr const char* sliderHint =
    "The Step slider sets the value of a specified step. It ranges from -1.0 at the bottom to 1.0 at the top. \n\n"
    "Click the slider to select the step so you can adjust it with the step interface. Ctrl-click (Windows) or "
    "Command-click (Mac) to select multiple steps; Shift-click to select a range of steps. Click outside the slider to "
    "deselect all steps.\n\n"
    "Tip: Resetting a step value to 0.0 (middle position) is easy: select the step and Ctrl+click (Windows) or "
    "Command-click (Mac) the Value knob in the step interface.";

} // namespace

/// Eases the editor from the layout it has to the one it should have. It is keyed by the editor.
class XLFOController::ResizeAnimation final : public gui::Animation {
public:
    // The start is read from the controls as they stand, so a resize begun during another
    // continues from the sizes reached.
    ResizeAnimation(gui::Animator& animator, XLFOController& editor)
        : Animation(animator, editor, &editor), editor_(editor), start_(editor.currentLayout()) {}

private:
    void step(float t) override {
        // Starts and ends gently: at a quarter of the time the share is 0.0625 * 2.5, about 0.16,
        // and at half the time it is 0.5.
        const auto ease = [share = t * t * (3 - 2 * t)](int from, int to) {
            return from + gui::interpolate(0, to - from, share);
        };
        // Computed afresh at each step, so a change of selection or step count on the way
        // redirects the movement.
        Layout layout = editor_.targetLayout();
        std::ranges::transform(start_.sliderWidths, layout.sliderWidths, layout.sliderWidths.begin(), ease);
        layout.interfaceLeft = ease(start_.interfaceLeft, layout.interfaceLeft);
        layout.interfaceWidth = ease(start_.interfaceWidth, layout.interfaceWidth);
        layout.width = ease(start_.width, layout.width);
        editor_.applyLayout(layout);
    }

    XLFOController& editor_;
    Layout start_;
};

XLFOController::XLFOController(GenericPluginInterface& window, std::string_view valueMarkerName)
    : Control(window.ui()), window_(window), phaseSlider_(add<PhaseOffsetSlider>(ui(), window.styles())) {
    window.attachValueDisplay(phaseSlider_);
    // Sliders are made for the largest number of steps and then stay. Those not in use get a width
    // of 0 from `targetLayout`.
    for (int index = 0; index < maximumSteps; ++index) {
        sliders_[index] = &add<StepSlider>(*this, index);
        slider(index).animator = &window.animator();
    }
    valueMarker_.loadResource(valueMarkerName);
}

void XLFOController::setup(XLFOParameterSet& oscillator) {
    // Must come first, since `step` reads through this pointer.
    oscillator_ = &oscillator;
    window_.bindControl(oscillator.phaseOffset, phaseSlider_, oscillator.phaseOffset.target());
    for (int index = 0; index < maximumSteps; ++index) {
        window_.bindControl(step(index).value, slider(index));
        slider(index).hint = sliderHint;
    }
    // Called regardless of `snaps_`, because the newly bound sliders need their range even if the
    // new oscillator snaps just as the old one did.
    applySnap();
    refreshAll();

    // `refreshAll` may have started a resize. A newly shown oscillator should appear in its final
    // layout at once.
    window_.animator().cancel(this);
    applyLayout(targetLayout());
}

void XLFOController::refreshAll() {
    setActiveSteps(oscillator_->steps.activeCount());
    if (oscillator_->snap.getTypedValue() != snaps_)
        applySnap();
    stepInterface_->refresh();
    invalidate();
}

void XLFOController::setActiveSteps(int count) {
    // The new count is stored before anything else happens, as the deselection and the resize
    // below compute their layout from it.
    if (std::exchange(activeSteps_, count) == count)
        return;
    // Steps that dropped out must not stay selected, or edits in the panel would still reach them.
    for (int index = count; index < maximumSteps; ++index)
        setSelected(index, false);
    startResize();
}

void XLFOController::applySnap() {
    snaps_ = oscillator_->snap.getTypedValue();
    for (int index = 0; index < maximumSteps; ++index)
        configureStepValueControl(slider(index), step(index).value, snaps_);
}

std::vector<int> XLFOController::selectedSteps() const {
    std::vector<int> indices;
    for (int index = 0; index < maximumSteps; ++index)
        if (slider(index).selected)
            indices.push_back(index);
    return indices;
}

// The highest index, not the latest click: after selecting step 5 and then step 2, it is still 5.
int XLFOController::lastSelected() const {
    const std::vector<int> indices = selectedSteps();
    return indices.empty() ? -1 : indices.back();
}

void XLFOController::setSelected(int index, bool selected) {
    StepSlider& changed = slider(index);
    // Lets callers such as `selectRange` go over all the steps without refreshing the panel for
    // those that stay as they are.
    if (changed.selected == selected)
        return;
    if (!selected)
        changed.unlink();
    else if (const int other = lastSelected(); other >= 0)
        gui::ValueControl::link(changed, slider(other));
    // Must precede the refresh and the resize, which both read the selection.
    changed.selected = selected;
    stepInterface_->refresh();
    startResize();
}

void XLFOController::selectRange(int from, int to) {
    // The ends may come in either order. With -1 for both, no index matches and everything is
    // deselected.
    for (int index = 0; index < maximumSteps; ++index)
        setSelected(index, index >= std::min(from, to) && index <= std::max(from, to));
}

void XLFOController::selectionDragged() {
    // Needs at least one selected step, as -1 is no valid slider index. `StepSlider` calls this
    // only while it is selected itself.
    stepInterface_->showValue(slider(lastSelected()).getNormalizedValue());
}

void XLFOController::addStep() {
    auto& steps = oscillator_->steps;
    const int count = steps.activeCount();
    if (count < steps.maximumCount()) {
        const int last = lastSelected();
        // With four steps in use and index 1 the last selected, the new step goes to 2; with none
        // selected, it goes to 4, the end.
        const int position = last >= 0 ? std::min(last + 1, count) : count;
        steps.insertSet(position);
        selectOnly(position);
        window_.commitEdit();
    }
    refreshAll();
}

void XLFOController::removeSelectedSteps() {
    auto& steps = oscillator_->steps;
    if (lastSelected() < 0)
        steps.removeSet(steps.activeCount() - 1);
    // Goes from the highest index down, so removing a step does not shift those still to be
    // removed. With 1 and 3 selected, 3 goes first. If all are selected, the lowest remain, still
    // selected, once the minimum is reached.
    for (int last = lastSelected(); last >= 0 && steps.activeCount() > steps.minimumCount(); last = lastSelected()) {
        // The flag belongs to the slider and not to the step, so it has to be cleared or it would
        // apply to the step that moves up into this place.
        setSelected(last, false);
        steps.removeSet(last);
    }
    window_.commitEdit();
    refreshAll();
}

int XLFOController::stepWidth() const {
    // Runs from 1 for a lone step to 0 when all are in use. Squaring makes the width fall quickly
    // at first: at 0.5 the result is a quarter of the way from minimum to maximum, about 24 pixels
    // with the default 16 and 50.
    const float unused = 1 - static_cast<float>(activeSteps_ - 1) / (maximumSteps - 1);
    return gui::interpolate<int>(minStepWidth, maxStepWidth, unused * unused);
}

XLFOController::Layout XLFOController::currentLayout() const {
    Layout now{.interfaceLeft = stepInterface_->left(), .interfaceWidth = stepInterface_->width(), .width = width()};
    std::ranges::transform(sliders_, now.sliderWidths.begin(), &StepSlider::width);
    return now;
}

XLFOController::Layout XLFOController::targetLayout() const {
    // Whatever is not set here stays 0: the widths of unused sliders, and that of the panel when
    // nothing is selected. Four steps of 30 pixels, an offset of 5 and a panel of 130 give a left
    // edge of 125 and a width of 255.
    Layout target{.width = activeSteps_ * stepWidth()};
    std::fill_n(target.sliderWidths.begin(), activeSteps_, stepWidth());
    target.interfaceLeft = target.width + stepInterfaceOffset.x;
    if (lastSelected() >= 0) {
        target.interfaceWidth = stepInterface_->fullWidth();
        target.width = target.interfaceLeft + target.interfaceWidth;
    }
    return target;
}

void XLFOController::applyLayout(const Layout& layout) {
    const Lock lock(*this);
    int x = 0;
    for (int index = 0; index < maximumSteps; ++index) {
        slider(index).setRect(x, sliderTop, layout.sliderWidths[index], height());
        // Each slider starts where the previous one ends, so they stay adjacent at every stage of
        // an animation.
        x = slider(index).right();
    }
    // Takes the final width of the steps at once instead of following the animation.
    phaseSlider_.setSize(activeSteps_ * stepWidth(), height());
    stepInterface_->setRect(layout.interfaceLeft, stepInterfaceOffset.y, layout.interfaceWidth,
                            stepInterface_->height());
    setWidth(layout.width);
    invalidate();
}

void XLFOController::startResize() {
    window_.animator().start<ResizeAnimation>(*this);
}

void XLFOController::propertyChanged(const void* property) {
    // Until `setup` there is no oscillator to lay out, and `setup` applies the widths set by then.
    if (oscillator_ && (property == &maxStepWidth || property == &minStepWidth))
        startResize();
    Control::propertyChanged(property);
}

void XLFOController::layout() {
    phaseSlider_.setHeight(height());
    for (StepSlider* each : sliders_)
        each->setHeight(height());
    // Fired after the children have taken on the new height.
    layoutEvent.fire();
}

void XLFOController::draw(gui::Canvas& canvas) {
    const gui::Bitmap& column = window_.styles().image(SharedImage::sliderBack);
    // The columns use the final step width, even while the sliders above them are still being
    // resized.
    for (int index = 0; index < activeSteps_; ++index)
        canvas.drawStretched(column, column.bounds(),
                             gui::Rect::fromSize(index * stepWidth(), 0, stepWidth(), height()));
}

void XLFOController::mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) {
    // Presses beside a handle pass through the sliders, so one that arrives here was on the
    // background.
    selectOnly(-1);
    Control::mouseDown(button, point, modifiers);
}

} // namespace lumaris
