/*
 * Assembles the product's window from its parts and passes the plugin's events on to them. The
 * constructor registers modulation targets, builds the parts, places them for the stored layout
 * and then initialises the base. Afterwards parameter, preset and MIDI notices go first to the
 * base class and then to the parts. Those handlers and applyLayout() use the pointers filled by
 * build() without a check, so build() has to come first.
 */
#include "window/product/LumarisInterface.h"

#include "window/dialogs/AboutDialog.h"
#include "window/midilearn/LumarisMidiLearn.h"
#include "window/modulation/targets/ModulationDragStage.h"
#include "window/product/DelayDisplay.h"
#include "window/product/FooterBar.h"
#include "window/product/HeaderBar.h"
#include "window/product/ModulationArea.h"

namespace lumaris {
namespace {

constexpr GenericDialog::Style dialogStyle{.backgroundImageName = "DialogGeneric.png", .textOrigin = {90, 22}};
constexpr gui::Rect hintMargins{15, 8, 35, 17};

constexpr int hintLeft(InterfaceLayout layout) {
    return layout == InterfaceLayout::wide ? 600 : 330;
}

} // namespace

LumarisInterface::LumarisInterface(std::unique_ptr<gui::UserInterface> ui, LumarisPlugin& plugin,
                                   InterfaceListener* host)
    : ModulationMatrixPluginInterface(std::move(ui), plugin, host, "Background.png"), plugin_(plugin) {
    addTargetInstances(parameters().xlfos);
    addTargetInstances(parameters().envelopeGenerators);
    addTargetInstances(parameters().envelopeFollowers);
    // This class's destructor does not run when its constructor throws, so shutDown() has to be
    // called here before the exception goes on to the caller.
    try {
        build();
        applyLayout();
        initialize();
        modulationArea_->sourceController().reset();
    } catch (...) {
        shutDown();
        throw;
    }
}

LumarisInterface::~LumarisInterface() {
    // The destructor body runs while the members still exist, so modulationArea_ can finish a
    // pending removal before shutDown().
    modulationArea_->sourceController().finishPendingRemoval();
    shutDown();
}

void LumarisInterface::build() {
    buildHeader(*this);
    buildModulationArea();
    buildComponentDisplay();
    buildLogo();
    buildFooter();
    buildHintArea();
}

void LumarisInterface::buildModulationArea() {
    modulationArea_ = std::make_unique<ModulationArea>(*this);
}

void LumarisInterface::buildComponentDisplay() {
    delayDisplay_ = std::make_unique<DelayDisplay>(*this);
}

void LumarisInterface::buildLogo() {
    ControlFactory(*this, root()).addImage(0, 34, "LogoBottom.png");
}

void LumarisInterface::buildFooter() {
    footer_ = std::make_unique<FooterBar>(*this);
}

void LumarisInterface::buildHintArea() {
    const ControlFactory factory(*this, root());

    auto& valueLabel = factory.add<gui::CaptionLabel>(0, 0, ui());
    valueLabel.line(0).bold = true;
    styleValueLabel(valueLabel);
    valueDisplay().setLabel(valueLabel);

    gui::ImageLabel& hintLabel = factory.addImageLabel(0, 2, "HelpHintBackground.png");
    hintLabel.margins = hintMargins;
    hints().setDisplay(hintLabel);
    // Kept for applyLayout(), which replaces the provisional left edge of 0 with 330 or, in the
    // wide layout, 600.
    hintDisplay_ = &hintLabel;
}

// The layout is stored first because applyLayout() reads it back from the plugin. If
// resizeInterface() returns false, the controls stay where they were and the new layout remains
// stored.
void LumarisInterface::layoutSelected(InterfaceLayout layout) {
    plugin_.setInterfaceLayout(layout);
    if (resizeInterface())
        applyLayout();
}

void LumarisInterface::applyLayout() {
    const InterfaceLayout layout = plugin_.interfaceLayout();
    placeHeaderButtons(*this, layout);
    delayDisplay_->fitToWindow();
    modulationArea_->fitToWindow();
    footer_->placeFooterControls(layout);
    hintDisplay_->setLeft(hintLeft(layout));
}

void LumarisInterface::showAbout() {
    root().add<AboutDialog>(*this, dialogStyle);
}

void LumarisInterface::parameterChanged(int index) {
    ModulationMatrixPluginInterface::parameterChanged(index);
    footer_->updateCaptions();
    delayDisplay_->parameterChanged(index);
    modulationArea_->sourceController().parameterChanged(index);
}

void LumarisInterface::presetChanged() {
    ModulationMatrixPluginInterface::presetChanged();
    // The source controller is reset as at the end of construction, not updated for single
    // parameters.
    modulationArea_->sourceController().reset();
}

void LumarisInterface::midiReceived() {
    ModulationMatrixPluginInterface::midiReceived();
    footer_->flashMidiLight();
}

std::unique_ptr<gui::DragStage> LumarisInterface::createDragStage() {
    return std::make_unique<ModulationDragStage>(modulationArea_->slotController());
}

std::unique_ptr<AbstractMidiLearnController> LumarisInterface::createMidiLearnOverlay() {
    return createLumarisMidiLearn(*this);
}

} // namespace lumaris
