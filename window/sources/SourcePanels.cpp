/*
 * Picks the panel class from the kind of a source and hands it the whole matching list of
 * parameter sets, from which the panel takes one by index in setIndex().
 */
#include "window/sources/SourcePanels.h"

#include "delay/ModulationNumbering.h"
#include "delay/parameters/LumarisParameters.h"
#include "window/sources/EFSourceInterface.h"
#include "window/sources/EGSourceInterface.h"
#include "window/sources/MidiSourceInterface.h"
#include "window/sources/XLFOSourceInterface.h"
#include "window/sources/XYSourceInterface.h"

namespace lumaris {

std::unique_ptr<SourceInterface> createSourcePanel(SourceController& controller, SourceId id,
                                                   LumarisParameters& parameters,
                                                   ModulationIndicatorManager& indicators) {
    switch (id.kind) {
    case sourceKind::xy: return std::make_unique<XYSourceInterface>(controller, id, parameters.xyControllers);
    case sourceKind::xlfo: return std::make_unique<XLFOSourceInterface>(controller, id, parameters.xlfos);
    case sourceKind::envelopeGenerator:
        return std::make_unique<EGSourceInterface>(controller, id, parameters.envelopeGenerators, indicators);
    case sourceKind::envelopeFollower:
        return std::make_unique<EFSourceInterface>(controller, id, parameters.envelopeFollowers);
    // Takes whatever has no case above, so a new kind needs its own case or it gets a MIDI panel
    // bound to the MIDI sets.
    default: return std::make_unique<MidiSourceInterface>(controller, id, parameters.midiSources);
    }
}

} // namespace lumaris
