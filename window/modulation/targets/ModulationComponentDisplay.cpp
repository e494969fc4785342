/*
 * Links the pages of a component display to the slot filter: adding a page records its targets,
 * and a later click on its button looks them up by page number.
 */
#include "window/modulation/targets/ModulationComponentDisplay.h"

#include "window/modulation/slots/AbstractSlotController.h"
#include "window/modulation/sources/ModulationScrollStrip.h"

namespace lumaris {

ModulationComponentDisplay::ModulationComponentDisplay(AbstractSlotController& slotController)
    : ComponentDisplay(slotController.window()), slotController_(slotController) {
    addScrollButtonsAsHoverTargets(*this, slotController.window().dragManager());
}

ControlFactory ModulationComponentDisplay::addComponent(int sectionWidth, IndexRange targets,
                                                        std::unique_ptr<SectionInterface> panel) {
    const auto clearFilter = [this] { slotController_.clearFilter(); };
    // Has to happen before the panel is moved into the base class call.
    if (panel)
        panel->clickEvent.add(clearFilter);
    const ControlFactory section = ComponentDisplay::addComponent(sectionWidth, std::move(panel));
    section.parent().clickEvent.add(clearFilter);
    // Even an empty range is stored, to keep the list in step with the page numbers.
    pageTargets_.push_back(targets);
    return section;
}

void ModulationComponentDisplay::componentToggled(int page) {
    const IndexRange targets = pageTargets_[page];
    if (targets.isEmpty())
        return;
    if (isPageShown(page))
        slotController_.setTargetFilter(targets);
    else if (slotController_.targetFilter() == targets)
        slotController_.clearFilter();
}

} // namespace lumaris
