/*
 * Links the panel's controls to the selected steps in both directions. On the way in, `refresh`
 * takes the last selected step from the controller and binds each control to that step's
 * parameter. On the way out, the controls' begin, change and end events pass through
 * `applyStepEdit` to the parameters of the selected steps. The value field is handled apart from
 * the rest: it is not bound, so `refresh` and `showValue` set its position by hand. Buttons call
 * the controller directly.
 */
#include "window/steps/StepInterface.h"

#include "gui/widgets/labels/Image.h"
#include "window/generic/ControlFactory.h"
#include "window/generic/GenericPluginInterface.h"
#include "window/steps/StepSlider.h"
#include "window/steps/XLFOController.h"

namespace lumaris {
namespace {

/// By command.
constexpr const char* commandHints[] = {
    "The Hide button hides the XLFO step interface and deselect all steps.",
    "The Remove Step button removes the currently selected steps from the XLFO. If no step is selected, the last step "
    "is removed.",
    "The Add Step button adds a new step to the XLFO. The new step copies most of its settings from the currently "
    "selected or previous step. It is inserted after the last selected step, or at the end of all steps. A maximum of "
    "16 steps can be created.",
};

// The number of the enumerator is the parameter's index in the set: `glide`, the second, reads
// parameter 1. Reordering either side alone would connect controls to the wrong parameters.
const AbstractPluginParameter& parameterOf(const PluginParameterSet& step, StepInterface::Field field) {
    return step.getParameter(static_cast<int>(field));
}

} // namespace

StepInterface::StepInterface(XLFOController& controller, std::string_view backgroundImageName)
    : Control(controller.ui()), controller_(controller) {
    const auto& background = add<gui::Image>(ui(), backgroundImageName);
    // Only the height is applied here. The width is merely remembered, because the controller
    // animates the panel's actual width between 0 and this one.
    fullWidth_ = background.width();
    setHeight(background.height());
}

void StepInterface::setButton(gui::Control& button, Command command) {
    button.hint = commandHints[static_cast<int>(command)];
    button.clickEvent.add([this, command] { run(command); });
    // These two are kept so that `refresh` can switch them off at the limits of the step count.
    if (command == Command::addStep)
        addButton_ = &button;
    else if (command == Command::removeStep)
        removeButton_ = &button;
}

void StepInterface::run(Command command) {
    switch (command) {
    case Command::hide: return controller_.selectOnly(-1);
    case Command::removeStep: return controller_.removeSelectedSteps();
    case Command::addStep: return controller_.addStep();
    }
}

void StepInterface::setControl(Field field, gui::ValueControl& control) {
    // The handlers hold a position instead of a reference, since `fields_` may move its entries as
    // it grows. The size is read before the entry is pushed, so the first control gets position 0.
    const auto forward = [this, position = fields_.size()](NotifyEvent& event, gui::EditKind kind) {
        event.add([this, position, kind] { applyStepEdit(fields_[position], kind); });
    };
    fields_.push_back({field, &control, {}});
    forward(control.editBeginEvent, gui::EditKind::begin);
    forward(control.valueChangedEvent, gui::EditKind::change);
    forward(control.editEndEvent, gui::EditKind::end);
}

void StepInterface::applyStepEdit(FieldControl& entry, gui::EditKind kind) {
    // A change outside a gesture has no begin before it, so the parameters to edit are collected
    // on the spot.
    const bool isWheelStep = kind == gui::EditKind::change && !entry.control->isEditing();
    if (kind == gui::EditKind::begin || isWheelStep) {
        entry.edited.clear();
        for (const int index : controller_.selectedSteps())
            entry.edited.push_back(&parameterOf(controller_.step(index), entry.field));
    }
    for (const AbstractPluginParameter* parameter : entry.edited)
        controller_.window().controlEdited(*entry.control, *parameter, kind);
}

void StepInterface::refresh() {
    const XLFOParameterSet& oscillator = controller_.oscillator();
    const int last = controller_.lastSelected();
    setStep(last >= 0 ? &controller_.step(last) : nullptr, oscillator.snap.getTypedValue());
    // Needed on every refresh, as `setStep` does nothing while the same step stays shown.
    if (shownStep_)
        showValue(parameterOf(*shownStep_, Field::value).getNormalizedValue());

    const int count = oscillator.steps.activeCount();
    if (addButton_)
        setAvailable(*addButton_, count < oscillator.steps.maximumCount());
    if (removeButton_)
        setAvailable(*removeButton_, count > oscillator.steps.minimumCount());
}

void StepInterface::showValue(float normalized) {
    for (const FieldControl& entry : fields_)
        if (entry.field == Field::value)
            entry.control->setNormalizedValue(normalized);
}

void StepInterface::setStep(const PluginParameterSet* step, bool snap) {
    // Every selection change leads here, so bindings and a running gesture are left alone unless
    // the last selected step or the snapping differs.
    if (step == shownStep_ && snap == showsSnap_)
        return;
    // Must come before `shownStep_` changes, because `unbindField` looks up the old step's
    // parameters through it.
    unbindStep();
    shownStep_ = step;
    showsSnap_ = snap;
    if (shownStep_)
        for (const FieldControl& entry : fields_)
            bindField(entry);
}

void StepInterface::unbindStep() {
    if (shownStep_)
        for (const FieldControl& entry : fields_)
            unbindField(entry);
    shownStep_ = nullptr;
}

void StepInterface::bindField(const FieldControl& entry) {
    const AbstractPluginParameter& parameter = parameterOf(*shownStep_, entry.field);
    if (entry.field == Field::value) {
        // A parameter has one bound control, and for the value that is the step's slider.
        configureStepValueControl(*entry.control, parameter, showsSnap_);
        entry.control->parameterIndex = parameter.getIndex();
    } else {
        // Display only, because edits of this control already reach the selected steps through
        // `applyStepEdit`.
        controller_.window().bindDisplayOnly(parameter, *entry.control);
    }
}

void StepInterface::unbindField(const FieldControl& entry) {
    // The gesture ends while the control still belongs to the old step.
    entry.control->endGesture();
    if (entry.field == Field::value)
        entry.control->parameterIndex = -1;
    else
        controller_.window().unbindControl(parameterOf(*shownStep_, entry.field), *entry.control);
}

} // namespace lumaris
