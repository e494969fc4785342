#pragma once

#include "window/generic/ControlFactory.h"

namespace lumaris {

class LumarisInterface;

/// The level and pan of the dry and the wet signal, and the switch that mutes the dry one. The controls belong to the
/// factory's parent.
class DryWetSection {
public:
    static constexpr int width = 120;

    DryWetSection(LumarisInterface& window, const ControlFactory& factory);

    /// Dims the dry knobs while the dry signal is off.
    void update();

private:
    void addDrySwitch(const ControlFactory& factory);

    LumarisInterface& window_;
    gui::Image* dryDimmer_ = nullptr;
};

} // namespace lumaris
