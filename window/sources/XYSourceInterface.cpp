/*
 * Puts one large pad behind a header with two drag buttons, one for each axis. The pad holds both
 * parameters itself, in a horizontal and a vertical slot, which setIndex() fills from the set of
 * the given index. The constructor does not call addPresetButton(), so the header has no preset
 * menu.
 */
#include "window/sources/XYSourceInterface.h"

#include "window/generic/GenericPluginInterface.h"

namespace lumaris {
namespace {

constexpr int panelWidth = 141;

constexpr const char* padHint =
    "The XY controller gives you a way to easily control multiple parameters with just one mouse movement. You can "
    "hook up the X and Y axis to almost all parameters, simply by dragging the X and Y source drag buttons to any "
    "modulation target. \n\n"
    "The 'target' icon in the XY controller visualizes the current value. However, you can click and drag anywhere, "
    "not just on the icon.\n\n"
    "Ctrl/Command-click the XY controller to reset the current value. Hold down Shift while dragging for "
    "fine-tuning.\n\n"
    "Tip: You can also associate an XY controller with your external MIDI Controller using MIDI Learn!";

} // namespace

XYSourceInterface::XYSourceInterface(SourceController& controller, SourceId id, const XYParameterSetList& sets)
    : LumarisSourceInterface(controller, id, "XY"), sets_(sets),
      pad_(factory().add<XYControllerButton>(0, 0, window(), window().styles().button(ButtonStyle::xyPad),
                                             window().styles().image(SharedImage::xyDot),
                                             window().styles().image(SharedImage::xyMask))) {
    // Must come before the pad's area, which is worked out from width(): the right edge lands at
    // 141 - 8 = 133.
    setWidth(panelWidth);
    slotColumnStart = 19;

    // The title and the first drag button exist before the pad, which would otherwise cover them.
    sendToBack(pad_);
    pad_.area = {8, 9, width() - 8, height() - 7};
    pad_.hint = padHint;

    // Further right than the base's 30, to make room for the second drag button at 25.
    title().setPosition(50, 9);
    title().hitThreshold = gui::fullAlpha; // A press on it goes to the pad.
    dragButton(0).setIcon(gui::Button::Icon::off, "IconSourceX.png");
    dragButton(1).setIcon(gui::Button::Icon::off, "IconSourceY.png");
    dragButton(1).setPosition(25, 7);
}

void XYSourceInterface::setIndex(int index) {
    LumarisSourceInterface::setIndex(index);
    pad_.setParameter(ParameterButton::horizontalSlot, sets_[index].horizontal);
    pad_.setParameter(ParameterButton::verticalSlot, sets_[index].vertical);
}

} // namespace lumaris
