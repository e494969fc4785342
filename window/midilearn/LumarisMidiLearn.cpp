/*
 * Assembles the MIDI-learn overlay for one window: it creates the controller, sets its looks and
 * adds ghosts and cut-outs. Parameters for which the window has a control are made targets by the
 * controller's constructor; the ghosts added here stand for pairs of parameters that share one
 * control. The finished overlay belongs to the caller.
 */
#include "window/midilearn/LumarisMidiLearn.h"

#include "window/midilearn/GhostControls.h"
#include "window/midilearn/MidiLearnController.h"
#include "window/modulation/sources/ModulationScrollStrip.h"
#include "window/modulation/sources/SourceButton.h"
#include "window/modulation/sources/SourceContainer.h"
#include "window/modulation/sources/SourceController.h"
#include "window/modulation/sources/SourceSelectionBar.h"
#include "window/modulation/targets/ModulationComponentDisplay.h"
#include "window/product/DelayDisplay.h"
#include "window/product/LumarisInterface.h"
#include "window/product/ModulationArea.h"
#include "window/sources/XYControllerButton.h"
#include "window/sources/XYSourceInterface.h"

namespace lumaris {
namespace {

constexpr gui::Colour veilColour{0, 0, 0, 80};
constexpr gui::Point closeButtonOffset{10, 6};
constexpr gui::Point labelTextOffset{2, -2};
constexpr gui::Point clearButtonOffset{-20, 3};

// Ghost needs a constructor that takes a parameter index, an image name, the control and an axis.
// The control keeps its exact type through auto&, since FilterLinkGhostControl asks for a
// FilterController.
template <typename Ghost>
void addGhostPair(MidiLearnController& overlay, auto& control, int horizontalParameter, int verticalParameter) {
    overlay.addGhost(
        std::make_unique<Ghost>(horizontalParameter, "MidiLearnLinkX.png", control, GhostAxis::horizontal));
    overlay.addGhost(std::make_unique<Ghost>(verticalParameter, "MidiLearnLinkY.png", control, GhostAxis::vertical));
}

// Goes by the panels, since the count of XY controllers may be ahead of them.
void addPadGhosts(MidiLearnController& overlay, const SourceController& sources, const XYParameterSetList& sets) {
    for (const SourceContainer* container : sources.containers()) {
        // Panels of other kinds give null here and are skipped; the index in the panel's id picks
        // its parameter set.
        if (auto* const panel = dynamic_cast<XYSourceInterface*>(&container->panel())) {
            const XYParameterSet& set = sets[panel->id().index];
            addGhostPair<XYGhostControl>(overlay, panel->pad(), set.horizontal.getIndex(), set.vertical.getIndex());
        }
    }
}

void addNavigationCutOuts(MidiLearnController& overlay, const SourceController& sources) {
    for (SourceButton* button : sources.selectionBar().sourceButtons())
        overlay.addCutOut(*button);
    overlay.addCutOut(sources.strip().leftButton());
    overlay.addCutOut(sources.strip().rightButton());
}

} // namespace

std::unique_ptr<AbstractMidiLearnController> createLumarisMidiLearn(LumarisInterface& window) {
    auto overlay = std::make_unique<MidiLearnController>(window, ButtonStyle::plain, ButtonStyle::remove,
                                                         "MidiLearnLabel.png", "MidiLearnLabelBackground.png");
    if (window.plugin().interfaceLayout() == InterfaceLayout::normal)
        overlay->learnText = "Move a MIDI control to associate it to: ";
    // The width must be set before closeButtonOffset, whose change places the close button by it.
    // In a window 800 wide with the bar's left at 3 the bar is 797 wide, and a button 50 wide goes
    // to 797 - 10 - 50 = 737.
    overlay->bar().setWidth(window.root().width() - overlay->bar().left());
    overlay->closeButtonOffset = closeButtonOffset;
    overlay->label().textOffset = labelTextOffset;
    overlay->label().clearButtonOffset = clearButtonOffset;
    overlay->colour = veilColour;

    const LumarisParameters& parameters = window.parameters();
    const DelayDisplay& display = window.delayDisplay();
    const SourceController& sources = window.modulationArea().sourceController();
    addGhostPair<FilterLinkGhostControl>(*overlay, display.filterController(), parameters.filterLinkFreq.getIndex(),
                                         parameters.filterLinkPeak.getIndex());
    addPadGhosts(*overlay, sources, parameters.xyControllers);

    // Cut-outs added from here on come after those of the targets, which is how alphaAt knows that
    // the mouse may pass through them.
    display.strip().addMidiLearnCutOuts(*overlay);
    addNavigationCutOuts(*overlay, sources);
    return overlay;
}

} // namespace lumaris
