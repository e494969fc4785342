/*
 * Binds the envelope editor and the trigger controls to one parameter set and keeps the panel as
 * wide as the envelope asks. setIndex() points the controls at a set, and refresh() then arranges
 * them. It picks the button layout, moves the editor's left edge, lets the editor place its dots,
 * fits the panel and lastly sets the editor's width. The order matters, because the panel's width
 * is worked out from the editor's left edge and content width.
 */
#include "window/sources/EGSourceInterface.h"

#include "delay/LumarisPlugin.h"
#include "window/generic/GenericPluginInterface.h"
#include "window/modulation/targets/ModulationIndicatorManager.h"
#include "window/sources/EGController.h"

#include <algorithm>

namespace lumaris {
namespace {

using gui::colours::black;

constexpr int triggerButtonPitch = 19;
constexpr int editorLeftBesideButtons = 29;
constexpr int editorLeftBesideThreshold = 73;
constexpr int editorRightMargin = 10;
constexpr int narrowestEditor = 160;
/// The panel grows by this much more than it must, and shrinks only by twice as much, so that it does not follow every
/// pixel of a drag.
constexpr int widthSlack = 12;

IndexRange targetsOf(int index) {
    return {target::egHold(index), target::perEnvelopeGenerator};
}

} // namespace

// Member order matters here: the indicator is created on the editor, so `editor_` must stay
// declared before `indicator_`. The trigger buttons start at the origin because refresh() gives
// them their places.
EGSourceInterface::EGSourceInterface(SourceController& controller, SourceId id, const EGParameterSetList& sets,
                                     ModulationIndicatorManager& indicators)
    : LumarisSourceInterface(controller, id, "EG"), sets_(sets), indicators_(indicators),
      input_(addIconToggle(0, 0, inputIcons)), sideChain_(addIconButton(0, 0, sideChainIcons)),
      midi_(addIconButton(0, 0, midiIcons)), threshold_(factory().addKnob(17, 50, KnobStyle::normal)),
      thresholdLabel_(factory().addImage(12, 99, "EGLabels.png")), editor_(add<EGController>(window())),
      indicator_(indicators.createIndicator(editor_, targetsOf(id.index))) {
    setAvailable(sideChain_, usesSideChain());
    input_.addButton(sideChain_);
    input_.addButton(midi_);

    editor_.bounds = {0, 24, width() - editorRightMargin, 107};
    editor_.margin = 7;
    editor_.lineColour = black.withAlpha(200);
    editor_.fillColour = black.withAlpha(40);
    editor_.gridColour = black.withAlpha(75);
    indicator_.offset = {-16, -5};

    addPresetButton(componentKind::envelopeGenerator);
}

void EGSourceInterface::setIndex(int index) {
    LumarisSourceInterface::setIndex(index);
    const EGParameterSet& set = sets_[index];
    indicator_.setTargets(targetsOf(index));
    bindControl(set.triggering, input_);
    bindControl(set.threshold, threshold_);

    using enum EGController::Stage;
    // Lives until the function returns, so it spans the six bindings below. The panel's own
    // indicator got its targets before it.
    const ModulationIndicatorManager::Suppression noIndicatorsForTheDots(indicators_);
    editor_.bindHandle(delay, set.delay);
    editor_.bindHandle(attack, set.attack);
    editor_.bindHandle(decay, set.decay);
    editor_.bindHandle(sustain, set.sustain);
    editor_.bindHandle(hold, set.hold);
    editor_.bindHandle(release, set.release);
}

void EGSourceInterface::refresh() {
    const bool hasThreshold = !midi_.on;
    threshold_.visible = hasThreshold;
    thresholdLabel_.visible = hasThreshold;
    if (hasThreshold)
        placeTriggerButtons({12, 27}, {triggerButtonPitch, 0});
    else
        placeTriggerButtons({9, 36}, {0, triggerButtonPitch});

    editor_.setLeft(hasThreshold ? editorLeftBesideThreshold : editorLeftBesideButtons);
    editor_.updateLayout();
    fitToEnvelope();
    // Needed even when the panel kept its width, as the editor's left edge may have moved and its
    // width depends on that.
    layout();
}

void EGSourceInterface::placeTriggerButtons(gui::Point first, gui::Point pitch) {
    input_.setPosition(first);
    sideChain_.setPosition(input_.position() + pitch);
    midi_.setPosition(sideChain_.position() + pitch);
}

// With the threshold shown and a content width under 160, the needed width is 73 + 160 + 10 = 243.
// A narrower panel goes to 255, and one wider than 267 is cut back to 243; between 243 and 267 the
// width stays.
void EGSourceInterface::fitToEnvelope() {
    const int needed = editor_.left() + std::max(editor_.contentWidth(), narrowestEditor) + editorRightMargin;
    if (width() < needed)
        setWidth(needed + widthSlack);
    else if (width() > needed + 2 * widthSlack)
        setWidth(needed);
}

void EGSourceInterface::layout() {
    LumarisSourceInterface::layout();
    editor_.setWidth(width() - editorRightMargin - editor_.left());
}

void EGSourceInterface::draw(gui::Canvas& canvas) {
    LumarisSourceInterface::draw(canvas);
    const gui::Bitmap& display = window().styles().image(SharedImage::egDisplay);
    canvas.drawStretched(display, display.bounds(), editor_.bounds);
}

} // namespace lumaris
