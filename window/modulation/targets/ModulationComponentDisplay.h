#pragma once

#include "window/modulation/IndexRange.h"
#include "window/sections/ComponentDisplay.h"

#include <vector>

namespace lumaris {

class AbstractSlotController;

/// A component display that works with the modulation editor: opening a page filters the slots to that page's targets,
/// a click on a background clears the filter, and a drag can scroll it.
class ModulationComponentDisplay : public ComponentDisplay {
public:
    explicit ModulationComponentDisplay(AbstractSlotController& slotController);

    AbstractSlotController& slotController() const { return slotController_; }

    ControlFactory addComponent(int sectionWidth, IndexRange targets,
                                std::unique_ptr<SectionInterface> panel = nullptr);
    /// The user has clicked a button of this page, which may have opened or closed it.
    void componentToggled(int page);

private:
    AbstractSlotController& slotController_;
    std::vector<IndexRange> pageTargets_;
};

} // namespace lumaris
