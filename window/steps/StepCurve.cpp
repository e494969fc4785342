#include "window/steps/StepCurve.h"

#include "window/steps/StepSlider.h"
#include "window/steps/XLFOController.h"

#include <algorithm>

namespace lumaris {
namespace {

/// Where a random step is shown.
constexpr float middleLevel = 0.5f;

int neighbourOf(const XLFOController& controller, int index, int direction) {
    return (index + controller.activeSteps() + direction) % controller.activeSteps();
}

} // namespace

StepCurve::Course::Course(const XLFOController& controller, int index)
    : isRandom(controller.slider(index).isRandom()),
      glide(std::clamp(controller.oscillator().glide.getValue() + controller.step(index).glide.getValue(), 0.0f, 1.0f)),
      shape(controller.step(index).glideFunction.getTypedValue()) {
    const StepSlider& next = controller.slider(neighbourOf(controller, index, +1));
    // A random step has no level of its own, so it shows the shape of its glide over the whole height.
    if (!isRandom) {
        start = controller.slider(index).getNormalizedValue();
        difference = (next.isRandom() ? middleLevel : next.getNormalizedValue()) - start;
    }
}

StepCurve::StepCurve(const XLFOController& controller, int index)
    : previous_(controller, neighbourOf(controller, index, -1)), own_(controller, index),
      next_(controller, neighbourOf(controller, index, +1)) {
    const StepSlider& slider = controller.slider(index);
    const int halfHandle = slider.handleHeight() / 2;
    width_ = static_cast<float>(std::max(slider.width(), 1));
    top_ = static_cast<float>(halfHandle);
    travel_ = static_cast<float>(slider.height() - slider.handleHeight());
}

float StepCurve::evaluate(float x) const {
    return top_ + (1 - levelAt(x / width_)) * travel_;
}

float StepCurve::levelAt(float position) const {
    // A random neighbour has no line to join.
    if (position < 0)
        return previous_.isRandom ? own_.start : previous_.levelAt(std::max(position + 1, 0.0f));
    if (position >= 1)
        return next_.isRandom ? middleLevel : next_.levelAt(std::min(position - 1, 1.0f));
    return own_.levelAt(position);
}

} // namespace lumaris
