#pragma once

#include "window/generic/ControlFactory.h"

#include <vector>

namespace lumaris {

class FilterButton;
class LumarisInterface;
class ModulationComponentDisplay;

/// The two filter buttons, laid out on a diagram of the routing between them. The controls belong to the factory's
/// parent.
class FilterSection {
public:
    static constexpr int width = 195;
    /// The page of the display that holds this section and the panel that its buttons open.
    static constexpr int page = 1;

    FilterSection(LumarisInterface& window, const ControlFactory& factory, ModulationComponentDisplay& display);

    /// Shows the diagram of the present routing and moves the buttons onto it.
    void update();

private:
    LumarisInterface& window_;
    std::vector<gui::Image*> diagrams_; ///< By `FilterRouting`.
    std::vector<FilterButton*> buttons_;
};

} // namespace lumaris
