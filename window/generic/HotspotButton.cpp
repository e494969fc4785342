/*
 * A click writes one fixed plain value straight to the core's parameter and then takes an undo
 * state. It does nothing once the knob is gone or unbound.
 */
#include "window/generic/HotspotButton.h"

#include "framework/core/GenericPlugin.h"
#include "window/generic/GenericPluginInterface.h"

namespace lumaris {

HotspotButton::HotspotButton(GenericPluginInterface& window, const Style& style, const gui::ValueControl& knob,
                             float plainValue)
    : Button(window.ui(), style), window_(window), knob_(&knob), plainValue_(plainValue) {}

void HotspotButton::click() {
    if (!knob_ || knob_->parameterIndex < 0)
        return;
    window_.core().getParameter(knob_->parameterIndex).setValue(plainValue_);
    window_.commitEdit();
}

} // namespace lumaris
