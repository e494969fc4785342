#pragma once

#include "window/product/DelaySection.h"
#include "window/product/DryWetSection.h"
#include "window/product/FilterSection.h"

namespace lumaris {

class FilterController;

/// The middle band of the window: a scrolling strip of the delay section, the filter section with the panel that opens
/// beside it, and the dry and wet section. Its controls belong to the window's root control.
class DelayDisplay {
public:
    /// In the window. The sections give their positions in the window too, as they are with the filter panel closed.
    static constexpr gui::Point position{0, 34};

    /// The window must have its modulation area already.
    explicit DelayDisplay(LumarisInterface& window);

    ModulationComponentDisplay& strip() const { return strip_; }
    FilterController& filterController() const;

    void fitToWindow();
    /// -1 stands for all parameters.
    void parameterChanged(int index);

private:
    LumarisInterface& window_;
    ModulationComponentDisplay& strip_;
    DelaySection delays_;
    FilterSection filters_;
    DryWetSection dryWet_;
};

} // namespace lumaris
