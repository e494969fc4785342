/*
 * Supplies the controls of the step interface and adapts their look to the selection. The
 * constructor creates them through `factory` and registers them with the base class, which then
 * does the binding and editing. Each `refresh` lets the base class show the selected step first
 * and then derives the title, the look of the random button and the availability of the value knob
 * from the result.
 */
#include "window/steps/XLFOStepInterface.h"

#include "window/steps/XLFOController.h"

namespace lumaris {
namespace {

constexpr int buttonTop = 19;
constexpr int buttonWidth = 58;
constexpr int knobTop = 41;
// Pixels by which the caption moves right while the check mark is shown.
constexpr int roomForCheckMark = 5;
constexpr int uncheckedCaptionAlpha = 128;
constexpr gui::Colour titleColour{140, 137, 131, 255};

constexpr const char* valueHint =
    "The Value knob in the step interface sets the value of the selected steps. This sets all selected steps to the "
    "same value. In contrast, if you select multiple steps and drag one of them, the relative differences between the "
    "steps are preserved.\n\n"
    "Tip: To reset the Value knob, hold down the Ctrl key (Windows) or Command key (Mac) and click the knob once.";

} // namespace

// The members are created by `factory`, which relies on the base class being constructed already.
// The value knob and the random button are kept because `refresh` needs them again.
XLFOStepInterface::XLFOStepInterface(XLFOController& controller, const AbstractPluginParameter& glideFunctions)
    : StepInterface(controller, "StepInterfaceBackground.png"), title_(factory().addLabel(20, 2, 100, 25)),
      value_(factory().addKnob(9, knobTop, KnobStyle::normal)),
      random_(factory().addToggleButton(3, buttonTop, ButtonStyle::plain)) {
    title_.line().bold = true;
    title_.line().colour = titleColour;

    value_.hint = valueHint;
    setControl(Field::value, value_);
    setControl(Field::glide, factory().addKnob(73, knobTop, KnobStyle::normal));

    random_.setWidth(buttonWidth);
    random_.setIcon(gui::Button::Icon::on, "IconCheckDark.png");
    random_.iconAlignment = gui::Alignment::left;
    random_.iconMargin = 1;
    random_.caption().text = "Random";
    setControl(Field::random, random_);

    // The function parameter is handed over at creation, when no step is bound yet.
    gui::SelectButton& glideFunction = factory().addSelectButton(68, buttonTop, ButtonStyle::select, glideFunctions);
    glideFunction.setWidth(buttonWidth);
    glideFunction.textOffsetX = -6;
    setControl(Field::glideFunction, glideFunction);

    setButton(factory().addButton(4, 3, ButtonStyle::hide), Command::hide);
}

// Makes a new factory on each call. Its controls are added to this panel, as `setControl`
// requires.
ControlFactory XLFOStepInterface::factory() {
    return {controller().window(), *this};
}

void XLFOStepInterface::refresh() {
    // Must run first: it binds the random button to the step shown, whose state is read below.
    StepInterface::refresh();
    updateTitle();

    const bool isRandom = random_.on;
    random_.textOffsetX = isRandom ? roomForCheckMark : 0;
    random_.caption().colour = random_.style().textColour.withAlpha(isRandom ? gui::fullAlpha : uncheckedCaptionAlpha);
    // A random step has no level of its own, so there is nothing for the knob to set.
    setAvailable(value_, !isRandom);
}

void XLFOStepInterface::updateTitle() {
    const std::vector<int> selection = controller().selectedSteps();
    // With nothing selected, the panel keeps its title while it slides away.
    if (selection.empty())
        return;
    // Indices start at 0 and titles at 1: index 3 alone gives "Step 4".
    title_.line().text = selection.size() > 1 ? "(Multiple)" : "Step " + std::to_string(selection.front() + 1);
    // Centred in the full width instead of the current one, so the title keeps its place while the
    // panel slides.
    title_.setLeft((fullWidth() - title_.line().getWidth()) / 2);
}

} // namespace lumaris
