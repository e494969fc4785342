/*
 * Lays out the controls of a step oscillator and binds them to one parameter set. The constructor
 * builds knobs, switches and the step editor in turn; setIndex() binds them, and refresh() decides
 * which of the controls that share a place are shown. Width flows from the editor outwards: its
 * layout event resizes the panel, and layout() puts the step buttons, the shadow and the right
 * divider at its edge.
 */
#include "window/sources/XLFOSourceInterface.h"

#include "delay/LumarisPlugin.h"
#include "window/steps/XLFOController.h"
#include "window/steps/XLFOStepInterface.h"

namespace lumaris {
namespace {

using gui::colours::black;

constexpr int headerWidth = 145;
// The editor starts at 154, so 25 of these pixels lie to its right, for the step buttons. An
// editor 200 wide ends at 354 in a panel of 379.
constexpr int widthWithoutEditor = 179;
constexpr int editorTop = 8;
constexpr int editorHeight = 102;
constexpr int stepButtonHeight = 35;

/// Factors on the synchronised rate: straight, and the dotted and triplet notes on either side.
constexpr float rateHotspots[] = {0.6667f, 0.75f, 1.0f, 1.3333f, 1.5f};
constexpr int hotspotDistance = 10;

} // namespace

XLFOSourceInterface::XLFOSourceInterface(SourceController& controller, SourceId id, XLFOParameterSetList& sets)
    : LumarisSourceInterface(controller, id, "XLFO"), sets_(sets) {
    addKnobs();
    addSwitches();
    addStepEditor();
    addPresetButton(componentKind::xlfo);
}

// The two frequency knobs lie on the same spot, as do the two label images. The lists record which
// belong to the free and which to the synchronised mode, so that refresh() can show one group and
// hide the other.
void XLFOSourceInterface::addKnobs() {
    const ControlFactory make = factory();
    gui::Image& freeLabels = make.addImage(14, 47, "XLFOLabels.png");
    gui::Image& syncedLabels = make.addImage(14, 47, "XLFOLabelsSync.png");
    balance_ = &make.addKnob(12, 34, KnobStyle::outerRing);
    frequency_ = &make.addKnob(20, 42, KnobStyle::inner);
    frequencyOffset_ = &make.addKnob(20, 42, KnobStyle::inner);
    glide_ = &make.addKnob(86, 50, KnobStyle::normal);

    shownWhenFree_ = {&freeLabels, frequency_};
    shownWhenSynced_ = {&syncedLabels, frequencyOffset_};
    for (auto* dot : make.addKnobHotspots(*frequencyOffset_, sets_[0].frequencyOffset, hotspotDistance, rateHotspots))
        shownWhenSynced_.push_back(dot);
}

void XLFOSourceInterface::addSwitches() {
    factory().addImage(59, 35, "XLFOButtonConnector.png");
    midiTrigger_ = &addIconToggle(67, 27, midiIcons);
    syncMode_ = &factory().addSelectButton(86, 27, ButtonStyle::select, sets_[0].syncMode);
    syncMode_->setWidth(47);
    snap_ = &addIconToggle(134, 27, {"IconSnapOff.png", "IconSnapOn.png"});
}

void XLFOSourceInterface::addStepEditor() {
    const ControlFactory make = factory();
    scale_ = &make.addImage(139, 12, "XLFOScale.png");
    piano_ = &make.addImage(143, 12, "XLFOPiano.png");
    make.addImage(153, editorTop, "XLFOSourceDivider.png");

    editor_ = &make.add<XLFOController>(154, editorTop, window(), "CurveDot.png");
    editor_->curveColour = black.withAlpha(200);
    editor_->numberColour = black.withAlpha(150);
    editor_->selectedNumberColour = black.withAlpha(180);
    editor_->setHeight(editorHeight);
    // Added after setHeight(), so that change does not resize the panel before the step buttons
    // exist.
    editor_->layoutEvent.add([this] { setWidth(editor_->width() + widthWithoutEditor); });

    shadow_ = &make.addImage(0, editorTop, "XLFOInterfaceShadow.png");
    addStep_ = &addStepButton("+");
    removeStep_ = &addStepButton("-");
    divider_ = &make.addImage(0, editorTop, "XLFOSourceDivider.png");

    auto& stepInterface = editor_->addStepInterface<XLFOStepInterface>(sets_[0].steps[0].glideFunction);
    stepInterface.setButton(*addStep_, StepInterface::Command::addStep);
    stepInterface.setButton(*removeStep_, StepInterface::Command::removeStep);
}

gui::Button& XLFOSourceInterface::addStepButton(const char* caption) {
    gui::Button& button = factory().addButton(0, 0, ButtonStyle::addStep);
    button.setHeight(stepButtonHeight);
    button.textMargin = 0;
    button.caption().text = caption;
    return button;
}

void XLFOSourceInterface::setIndex(int index) {
    LumarisSourceInterface::setIndex(index);
    XLFOParameterSet& set = sets_[index];
    bindControl(set.balance, *balance_);
    bindControl(set.frequency, *frequency_, set.frequency.target());
    bindControl(set.frequencyOffset, *frequencyOffset_);
    bindControl(set.glide, *glide_, set.glide.target());
    bindControl(set.midiTrigger, *midiTrigger_);
    bindControl(set.syncMode, *syncMode_);
    bindControl(set.snap, *snap_);
    editor_->setup(set);
    layout();
}

void XLFOSourceInterface::refresh() {
    const XLFOParameterSet& set = sets_[id().index];
    const bool isFree = set.syncMode.getTypedValue() == XLFOFreqController::SyncMode::Free;
    for (gui::Control* control : shownWhenFree_)
        control->visible = isFree;
    for (gui::Control* control : shownWhenSynced_)
        control->visible = !isFree;

    // The two pictures overlap, so one of them is shown: the piano with snap on, the scale with it
    // off.
    piano_->visible = set.snap.getTypedValue();
    scale_->visible = !piano_->visible;
    editor_->refreshAll();
}

// Fixed, so the remove and preset buttons stay left of the editor, which starts at 154, however
// wide the panel grows.
int XLFOSourceInterface::getHeaderWidth() const {
    return headerWidth;
}

// Expects the editor and the controls at its edge to exist, so it must not run before
// addStepEditor() is done. The two buttons span 23 to 58 and 63 to 98 from the top, which leaves a
// gap of five pixels.
void XLFOSourceInterface::layout() {
    const int edge = editor_->right();
    addStep_->setPosition(edge, editorTop + 15);
    removeStep_->setPosition(edge, addStep_->top() + 40);
    divider_->setLeft(edge - 1);
    shadow_->setLeft(edge);
    LumarisSourceInterface::layout();
}

} // namespace lumaris
