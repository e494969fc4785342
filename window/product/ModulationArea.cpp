/*
 * Fits the general modulation editor into the lower band of the window. The constructor adds a
 * SourceController to the root, gives it pictures and measurements, and then tells it which kinds
 * of source exist. The controller calls back through the Listener methods for a button, a source
 * panel, a slot panel or a source's display value. Source and slot panels are created with the
 * same indicators_, so they share one manager.
 */
#include "window/product/ModulationArea.h"

#include "gui/layout/ControlBar.h"
#include "window/modulation/sources/ModulationScrollStrip.h"
#include "window/modulation/sources/SourceSelectionBar.h"
#include "window/product/LumarisInterface.h"
#include "window/product/LumarisSlotInterface.h"
#include "window/sources/SourcePanels.h"

namespace lumaris {

namespace {

constexpr int areaTop = 298;
// The background behind the scroll buttons is taken from here down to areaBottom, 489 - 327 = 162
// pixels, and starts 29 below areaTop.
constexpr int stripTop = 327;
constexpr int areaBottom = 489;
constexpr int stripMargin = 26;
constexpr int sourceSpacing = 2;

/// The slot pictures carry their own shadows, so neighbours overlap.
constexpr SourceController::Look productLook(int slotHeight) {
    // The negative gaps pull neighbours together: a slot picture 30 pixels high would give a new
    // row every 30 - 8 = 22 pixels.
    return {
        .connectorColour = {101, 101, 101, 255},
        .separatorColour = gui::colours::black.withAlpha(16),
        .separatorInset = 6,
        .addButtonOffset = 6,
        .rightMargin = 4,
        .topMargin = -2,
        .rowHeight = slotHeight,
        .rowGap = -8,
        .columnGap = -9,
    };
}

/// Loads the backgrounds and the highlight of a button whose pictures are all named after it.
void loadStyle(gui::Button::Style& style, const std::string& name) {
    // The name "SourceButton" loads SourceButtonNormal.png, SourceButtonActive.png and
    // SourceButtonOverlay.png. The pressed look copies the hover picture, so that has to be loaded
    // first.
    style.normal.loadResource(name + "Normal.png");
    style.hover.loadResource(name + "Active.png");
    style.pressed.copyFrom(style.hover);
    style.offIcon.loadResource(name + "Overlay.png");
    fitToBackground(style);
}

} // namespace

// indicators_ is built from the controller's slot controller, so it must stay declared after
// controller_. The controller receives this object as its listener before that, and the callbacks
// that use indicators_ must wait until it exists.
ModulationArea::ModulationArea(LumarisInterface& window)
    : window_(window),
      controller_(window.root().add<SourceController>(window, static_cast<Listener&>(*this),
                                                      window.styles().button(ButtonStyle::scrollLeft),
                                                      window.styles().button(ButtonStyle::scrollRight))),
      indicators_(controller_.slotController()) {
    // The row height comes from the picture itself, so a slot background of another height needs
    // no new number here.
    controller_.look = productLook(window.styles().image(SharedImage::slotBackground).height());
    controller_.row().spacing = sourceSpacing;
    controller_.panelBackground.loadResource("SourceBackground.png");
    slotController().warningSign.loadResource("SlotWarning.png");
    styleSelectionBar();
    styleStrip();
    styleIndicators();
    addSourceKinds();
}

void ModulationArea::styleSelectionBar() {
    SourceSelectionBar& bar = controller_.selectionBar();
    bar.setSelectorImages("SourceSelectorNormal.png", "SourceSelectorActive.png");
    bar.addButtonGap = 8;
    bar.selectorOverhang = 5;
    bar.addCaption().setTextColour(palette::barText);

    loadStyle(bar.sourceButtonStyle, "SourceButton");
    bar.sourceButtonStyle.onIcon.loadResource("SourceButtonLevel.png");
    bar.sourceButtonStyle.textOffsetY = 1;
}

void ModulationArea::styleStrip() {
    ModulationScrollStrip& strip = controller_.strip();
    strip.area().margin = stripMargin;
    strip.advice().colour = palette::stripHint;
}

void ModulationArea::styleIndicators() {
    loadStyle(indicators_.style, "ModulationIndicator");
    indicators_.offset = {1, 0};
}

void ModulationArea::addSourceKinds() {
    LumarisParameters& parameters = window_.parameters();
    controller_.addKind(parameters.xyControllers, "XY Controller", -1);
    controller_.addKind(parameters.xlfos, "XLFO", componentKind::xlfo);
    controller_.addKind(parameters.envelopeGenerators, "Envelope Generator", componentKind::envelopeGenerator);
    controller_.addKind(parameters.envelopeFollowers, "Envelope Follower", componentKind::envelopeFollower);
    controller_.addKind(parameters.midiSources, "MIDI Source", componentKind::midiSource);
}

void ModulationArea::fitToWindow() {
    // The bounds are set before the buttons' edges are read, because those edges choose the part
    // of the window background that each button repeats.
    controller_.bounds = {0, areaTop, window_.root().width(), areaBottom};
    for (gui::ScrollButton* button : {&controller_.strip().leftButton(), &controller_.strip().rightButton()})
        button->setEdgeImage(window_.ui().background(), {button->left(), stripTop, button->right(), areaBottom});
}

// The caller takes ownership. A kind other than addSource gets the add-slot look.
std::unique_ptr<gui::Button> ModulationArea::createControl(SourceController::ButtonKind kind) {
    const bool addsSource = kind == SourceController::ButtonKind::addSource;
    return std::make_unique<gui::Button>(
        window_.ui(), window_.styles().button(addsSource ? ButtonStyle::addSource : ButtonStyle::addSlot));
}

std::unique_ptr<SourceInterface> ModulationArea::createSourceInterface(SourceController& controller, SourceId id) {
    return createSourcePanel(controller, id, window_.parameters(), indicators_);
}

std::unique_ptr<SlotInterface> ModulationArea::createSlotInterface(AbstractSlotController& controller) {
    return std::make_unique<LumarisSlotInterface>(controller, indicators_);
}

float ModulationArea::getSourceDisplayValue(int source) {
    return window_.plugin().getSourceDisplayValue(source);
}

} // namespace lumaris
