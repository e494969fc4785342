/*
 * Works out from the control's present state, on every call, whether a ghost is shown and whether
 * a point hits its image.
 */
#include "window/midilearn/ParameterGhostControl.h"

namespace lumaris {

ParameterGhostControl::ParameterGhostControl(int parameterIndex, std::string_view imageName, gui::Control& control)
    : parameterIndex_(parameterIndex), control_(&control) {
    image_.loadResource(imageName);
}

bool ParameterGhostControl::isVisible() const {
    return control_ && control_->isPointShown(getPosition() - control_->offsetInRoot());
}

bool ParameterGhostControl::isHitAt(gui::Point point) const {
    // Visibility is tested first, because getPosition needs a living control; a transparent pixel,
    // with alpha 0, is no hit.
    return isVisible() && image_.getPixel(point - getPosition()).a > 0;
}

} // namespace lumaris
