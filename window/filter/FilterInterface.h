#pragma once

#include "delay/parameters/FilterParameterSet.h"
#include "window/sections/SectionInterface.h"

#include <vector>

namespace lumaris {

class FilterController;

/// The panel that a filter button opens: the interactive display of both filters, and below it all their controls.
class FilterInterface final : public SectionInterface {
public:
    FilterInterface(ComponentDisplay& display, int page, const FilterParameterSetArray& filters);

    FilterController& controller() const { return controller_; }

    void parameterChanged(int index) override;

private:
    /// One filter's picture lies under its controls while it is on, and at half opacity over them while it is off.
    struct Pictures {
        gui::Image& backing;
        gui::Image& dimmer;
    };

    void setUpDisplay();
    void addDisplayShadow();
    void addFilterControls(int filter);

    const FilterParameterSetArray& filters_;
    FilterController& controller_;
    std::vector<Pictures> pictures_;
};

} // namespace lumaris
