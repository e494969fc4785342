/*
 * Lays out the controls of both delay lines, the switches between them and the dimmer images, and
 * shows or hides them as parameters change. The constructor adds each line from its row in
 * lineLayouts, then the switches, then the dimmers for controls that already exist, and last links
 * the twin knobs. addLine leaves a TimeControls record for each line, which update later walks to
 * swap the free-running time controls for the synchronised ones. The dimmer pointers are null
 * until addDimmers has run, so update needs a finished constructor.
 */
#include "window/product/DelaySection.h"

#include "window/product/DelayDisplay.h"
#include "window/product/LumarisInterface.h"
#include "window/product/SectionParts.h"
#include "window/sections/FloatValueLabel.h"

namespace lumaris {
namespace {

/// The two lines mirror each other about the middle of the section, so only the heights of their controls differ.
struct LineLayout {
    int timeY;
    int displayY;
    int feedbackY;
    int crossFeedbackY;
    int invertY;
    int panY;
    float timeFineFactor;
};

// Indexed by line: row 0 serves delays[0], which linkTwins treats as the left line, and row 1 the
// right.
constexpr LineLayout lineLayouts[delayCount] = {
    {.timeY = 67,
     .displayY = 43,
     .feedbackY = 44,
     .crossFeedbackY = 108,
     .invertY = 39,
     .panY = 75,
     .timeFineFactor = 0.01f},
    {.timeY = 200,
     .displayY = 265,
     .feedbackY = 241,
     .crossFeedbackY = 177,
     .invertY = 274,
     .panY = 207,
     .timeFineFactor = 0.05f},
};

constexpr int feedbackX = 82;
constexpr int invertX = 139;
constexpr int timeX = 164;
constexpr int displayX = 169;
constexpr int panX = 272;
constexpr int switchesY = 157;

// Apart from 1 in the middle, the ratios form reciprocal pairs: 0.5 and 2, 2/3 and 1.5, 0.75 and
// 4/3. The float literals matter, since 2 / 3 and 4 / 3 in integers would give 0 and 1.
constexpr float hotspotRatios[] = {0.5f, 2.0f / 3, 0.75f, 1, 4.0f / 3, 1.5f, 2};
constexpr int hotspotDistance = 3;

constexpr char timeDisplayHint[] =
    "The time display shows the current delay time in milliseconds. You can adjust the time by clicking and dragging "
    "up or down. Hold down the Shift key while dragging for fine adjustments.\n\n"
    "This label also has a tap feature. Click the label once to activate it, and then click again. The time between "
    "the two clicks is measured and used as the delay time.\n\n"
    "The delay time label is disabled when the delay time is synchronized to the host tempo.";

/// A large ring around the time knob, of which a clipping parent leaves only an arc on the right.
void addSyncKnob(GenericPluginInterface& window, const ControlFactory& factory, gui::Point timeKnob,
                 const AbstractPluginParameter& sync) {
    constexpr int ringOverhang = 30;
    // With the time knob at (164, 67) this clipping parent is placed at (221, 53) and is 44 by 92,
    // while the ring is given (134, 37). Both are reckoned from the same knob position, so they
    // move together when a line's timeY changes.
    auto& arc = factory.add<gui::Control>(timeKnob.x + 57, timeKnob.y - 14, window.ui());
    arc.setSize(44, 92);

    auto& ring = factory.inside(arc).add<gui::Knob>(timeKnob.x - ringOverhang, timeKnob.y - ringOverhang, window.ui(),
                                                    window.styles().knob(KnobStyle::syncRing));
    ring.startAngle = 90;
    ring.angleRange = 70;
    window.bindControl(sync, ring);
}

FloatValueLabel& addTimeDisplay(GenericPluginInterface& window, const ControlFactory& factory, gui::Point position,
                                const AbstractPluginParameter& time) {
    auto& display = factory.add<FloatValueLabel>(position.x, position.y, window, time);
    display.line().bold = true;
    display.setTextColour({60, 60, 60, 255});
    display.hint = timeDisplayHint;
    return display;
}

} // namespace

DelaySection::DelaySection(LumarisInterface& window, const ControlFactory& factory) : window_(window) {
    factory.addKnob(5, 139, KnobStyle::normal, window.parameters().inputLevel, target::inputLevel).noJump = true;
    for (int line = 0; line < delayCount; ++line)
        addLine(factory, line);
    addSwitches(factory);
    addSectionPresetsButton(window, factory, {306, 39}, componentKind::delays);
    addDimmers(factory);
    // Must come after addLine, because linkTwins asks the window for the control of the left pan
    // and needs it to exist.
    linkTwins();
}

void DelaySection::addLine(const ControlFactory& factory, int line) {
    const LineLayout& layout = lineLayouts[line];
    const DelayParameterSet& delay = window_.parameters().delays[line];

    auto& timeKnob = factory.addKnob(timeX, layout.timeY, KnobStyle::large, delay.time, target::delayTime(line));
    timeKnob.fineFactor = layout.timeFineFactor;
    // Sits exactly on the time knob; TimeControls::update shows one of the two at a time.
    auto& offsetKnob = factory.addKnob(timeX, layout.timeY, KnobStyle::large, delay.offset, target::delayOffset(line));
    addSyncKnob(window_, factory, {timeX, layout.timeY}, delay.sync);
    // The record keeps references, so the parameters and controls have to live as long as it is
    // used. The braces evaluate from left to right, hence the hotspots are added before the
    // display.
    timeControls_.push_back({delay, timeKnob, offsetKnob,
                             factory.addKnobHotspots(offsetKnob, delay.offset, hotspotDistance, hotspotRatios),
                             addTimeDisplay(window_, factory, {displayX, layout.displayY}, delay.time)});

    const auto addFeedbackKnob = [&](int y, const AbstractPluginParameter& parameter, int modulationTarget) {
        factory.addKnob(feedbackX, y, KnobStyle::normal, parameter, modulationTarget).noJump = true;
    };
    addFeedbackKnob(layout.feedbackY, delay.feedback, target::delayFeedback(line));
    addFeedbackKnob(layout.crossFeedbackY, delay.crossFeedback, target::delayCrossFeedback(line));
    window_.bindControl(delay.feedbackInvert, factory.addToggleButton(invertX, layout.invertY, ButtonStyle::invert));
    factory.addKnob(panX, layout.panY, KnobStyle::normal, delay.pan, target::delayPan(line));
}

void DelaySection::addSwitches(const ControlFactory& factory) {
    const LumarisParameters& parameters = window_.parameters();
    window_.bindControl(parameters.feedbackLink, factory.addToggleButton(97, switchesY, ButtonStyle::lock));
    window_.bindControl(parameters.delayLink, factory.addToggleButton(187, switchesY, ButtonStyle::lock));

    auto& readStyle = factory.addSelectButton(216, switchesY, ButtonStyle::darkSelect, parameters.readStyle);
    readStyle.setWidth(70);
    window_.bindControl(parameters.readStyle, readStyle);

    auto& freeze = factory.addToggleButton(297, switchesY, ButtonStyle::lock);
    freeze.setIcon(gui::Button::Icon::off, "IconFreezeOff.png");
    freeze.setIcon(gui::Button::Icon::on, "IconFreezeOn.png");
    window_.bindControl(parameters.freeze, freeze);
}

void DelaySection::addDimmers(const ControlFactory& factory) {
    // Covers the right line's two feedback knobs: from y 177, where the cross feedback knob
    // starts, down to 289, with the feedback knob starting at 241 in between.
    constexpr auto rightFeedbackKnobs = gui::Rect::fromSize(feedbackX, lineLayouts[1].crossFeedbackY, 47, 112);
    // The image is the display's background, whose origin is DelayDisplay::position, so the
    // position (82, 177) becomes the image offset (82, 143).
    feedbackDimmer_ = &addDimmer(factory, rightFeedbackKnobs, window_.styles().image(SharedImage::displayBackground),
                                 rightFeedbackKnobs.topLeft() - DelayDisplay::position);
    delayDimmer_ = &makeDimmer(factory.addImage(timeX, 180, "DelayDimmer.png"));
    freezeDimmer_ = &makeDimmer(factory.addImage(0, DelayDisplay::position.y, "FreezeDimmer.png"));
}

void DelaySection::linkTwins() {
    const DelayParameterSet& left = window_.parameters().delays[0];
    const DelayParameterSet& right = window_.parameters().delays[1];
    // Pointers to members let one loop pair the same knob of both lines; the list compiles only
    // while the members named share one type.
    for (const auto knob : {&DelayParameterSet::time, &DelayParameterSet::offset, &DelayParameterSet::feedback,
                            &DelayParameterSet::crossFeedback, &DelayParameterSet::pan})
        window_.linkControls(left.*knob, right.*knob);
    // With one of the two pans inverted in the link, turning one to the left takes the other to
    // the right.
    window_.controlOf(left.pan.getIndex())->setGroupInverted(true);
}

void DelaySection::update() {
    const LumarisParameters& parameters = window_.parameters();
    const bool isFrozen = parameters.freeze.getTypedValue() != 0;
    freezeDimmer_->visible = isFrozen;
    // A freeze takes the feedback dimmer away even while the feedback is linked; the delay dimmer
    // below depends on its link alone.
    feedbackDimmer_->visible = parameters.feedbackLink.getTypedValue() == DelayLinkState::linked && !isFrozen;
    delayDimmer_->visible = parameters.delayLink.getTypedValue() == DelayLinkState::linked;
    for (const TimeControls& controls : timeControls_)
        controls.update();
}

void DelaySection::TimeControls::update() const {
    const bool runsFree = parameters.sync.getTypedValue() == DelaySync::free;
    timeKnob.visible = runsFree;
    offsetKnob.visible = !runsFree;
    for (HotspotButton* hotspot : ratioHotspots)
        hotspot->visible = !runsFree;
    // In sync the display stays in view but disabled, and its text is still refreshed.
    display.enabled = runsFree;
    display.refresh();
}

} // namespace lumaris
