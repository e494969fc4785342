#pragma once

#include "window/generic/ControlFactory.h"
#include "window/steps/StepInterface.h"

namespace lumaris {

/// The product's step interface: knobs for value and glide, a switch for random values and a menu of glide functions,
/// under a title that names the selection.
class XLFOStepInterface final : public StepInterface {
public:
    /// `glideFunctions` is that parameter of any step, for its options.
    XLFOStepInterface(XLFOController& controller, const AbstractPluginParameter& glideFunctions);

    void refresh() override;

private:
    ControlFactory factory();
    void updateTitle();

    gui::Label& title_;
    gui::Knob& value_;
    gui::ToggleButton& random_;
};

} // namespace lumaris
