/*
 * Places a level knob inside a pan ring for each of the two signals, adds the two-part dry switch
 * and lays a dimmer over the dry knobs that update shows while dryEnabled is off.
 */
#include "window/product/DryWetSection.h"

#include "window/product/LumarisInterface.h"
#include "window/product/SectionParts.h"

namespace lumaris {

DryWetSection::DryWetSection(LumarisInterface& window, const ControlFactory& factory) : window_(window) {
    const LumarisParameters& parameters = window.parameters();
    factory.addKnob(567, 67, KnobStyle::outerRing, parameters.dryPan, target::dryPan);
    // The inner knob starts 8 pixels to the right of its ring and 8 below.
    factory.addKnob(575, 75, KnobStyle::inner, parameters.dryLevel, target::dryLevel).noJump = true;
    factory.addKnob(567, 200, KnobStyle::outerRing, parameters.wetPan, target::wetPan);
    factory.addKnob(575, 208, KnobStyle::inner, parameters.wetLevel, target::wetLevel).noJump = true;
    window.linkControls(parameters.dryLevel, parameters.wetLevel);
    addDrySwitch(factory);

    // The dimmer copies the window's own background, so the offset into the image equals the
    // position in the window.
    constexpr auto dryKnobs = gui::Rect::fromSize(562, 65, 74, 86);
    dryDimmer_ = &addDimmer(factory, dryKnobs, window.ui().background(), dryKnobs.topLeft());
}

/// Two buttons that each show their half of the same images.
void DryWetSection::addDrySwitch(const ControlFactory& factory) {
    constexpr auto area = gui::Rect::fromSize(576, 39, 45, 18);
    // Splits the width of 45 into 22 for the on half and 23 for the off half.
    constexpr int seamX = 22;
    const auto showPart = [area](gui::Button& half, int fromX, int toX) {
        half.setSize(toX - fromX, area.height());
        half.showImagePart = true;
        half.imageOffset = gui::Point{fromX, 0};
    };

    gui::Button& onHalf = factory.addButton(area.left, area.top, ButtonStyle::dry);
    gui::ToggleButton& offHalf = factory.addToggleButton(area.left + seamX, area.top, ButtonStyle::dry);
    showPart(onHalf, 0, seamX);
    showPart(offHalf, seamX, area.width());
    // The off half alone is bound to the parameter; the on half takes part through addButton.
    offHalf.addButton(onHalf);
    window_.bindControl(window_.parameters().dryEnabled, offHalf);
}

void DryWetSection::update() {
    dryDimmer_->visible = !window_.parameters().dryEnabled.getTypedValue();
}

} // namespace lumaris
