/*
 * Lays out one modulation slot's panel and keeps its look in step with the matrix. Construction
 * creates the controls without a slot number; setSlot() then gives the panel its slot, and
 * refresh() brings the bypass state, filter state and target menu up to date. Bypass is shown by a
 * translucent copy of the background over the controls, with the bypass button on top of it.
 */
#include "window/product/LumarisSlotInterface.h"

#include "framework/modulation/ModMatrixParamController.h"
#include "framework/modulation/ModulationSlotParameterSetList.h"
#include "window/modulation/slots/AbstractSlotController.h"
#include "window/modulation/targets/ModulationIndicatorManager.h"

namespace lumaris {

namespace {
/// The part of the background inside its shadow.
constexpr gui::Rect face = gui::Rect::fromSize(6, 6, 110, 19);
constexpr gui::Point indicatorOffset{-5, -5};
constexpr int dimmerOpacity = 128;
/// Low enough for a panel that the slot filter has dimmed.
constexpr int panelHitThreshold = 32;
} // namespace

// The initialisers add controls as they run, in the order in which the header declares the
// members, and that is the painting order. Declaring bypassButton_ before bypassDimmer_ would put
// the button under the dimmer.
LumarisSlotInterface::LumarisSlotInterface(AbstractSlotController& controller, ModulationIndicatorManager& indicators)
    : SlotInterface(controller), indicators_(indicators),
      background_(window().styles().image(SharedImage::slotBackground)),
      activeOverlay_(factory().addImage(0, 0, SharedImage::slotActiveOverlay)), targetButton_(addControls()),
      bypassDimmer_(addBypassDimmer()),
      bypassButton_(factory(face.topLeft()).addToggleButton(14, 1, ButtonStyle::slotBypass)) {
    setControl(Role::bypass, bypassButton_);
    setSize(background_.width(), background_.height());
    hitThreshold = panelHitThreshold;

    gui::Image& warning = addWarningSign();
    warning.setPosition((width() - warning.width()) / 2, (height() - warning.height()) / 2);
}

/// Adds those that the bypass dimmer covers, and answers the target button.
gui::SelectButton& LumarisSlotInterface::addControls() {
    const ControlFactory onFace = factory(face.topLeft());
    setControl(Role::invert, onFace.addToggleButton(1, 1, ButtonStyle::slotInvert));

    gui::LevelButton& level = onFace.addLevelButton(15, 1, ButtonStyle::slotLevel);
    setControl(Role::level, level);

    // No slot is known yet, so slot 0 supplies the target parameter; the controller must have at
    // least one slot.
    gui::SelectButton& target = onFace.addSelectButton(81, 1, ButtonStyle::slotTarget, controller().slots()[0].target);
    target.setDisplayButton(&level);
    setControl(Role::target, target);

    setRemoveButton(onFace.addButton(96, 1, ButtonStyle::slotRemove));
    return target;
}

gui::Image& LumarisSlotInterface::addBypassDimmer() {
    gui::Image& dimmer = factory().addImage(0, 0, SharedImage::slotBackground);
    dimmer.bounds = face;
    // Shifts the picture by the same 6 pixels as the bounds, so that the copy lies exactly over
    // the background it repeats.
    dimmer.offset = face.topLeft();
    dimmer.opacity = dimmerOpacity;
    return dimmer;
}

void LumarisSlotInterface::setSlot(int slot) {
    SlotInterface::setSlot(slot);
    // Applies to the level button's indicator alone; a level without an indicator is passed over.
    if (ModulationIndicator* indicator = indicators_.indicatorOf(control(Role::level)->parameterIndex))
        indicator->offset = indicatorOffset;
}

void LumarisSlotInterface::refresh() {
    SlotInterface::refresh();
    const bool bypassed = controller().matrix().isBypassed(slot());
    bypassDimmer_.visible = bypassed;
    bypassButton_.iconAlpha = bypassed ? gui::fullAlpha : 0;
    opacity = opacityFor(filterState);
    activeOverlay_.visible = filterState == FilterState::matching;
    enableTargetsInUse();
}

void LumarisSlotInterface::enableTargetsInUse() {
    // The first entry stands for no target.
    const gui::Menu& menu = targetButton_.menu();
    // Entry 1 belongs to target 0, so entry 3 asks about target 2; entry 0 is left as it is.
    for (int entry = 1; entry < menu.getItemCount(); ++entry)
        menu.getItem(entry).enabled = controller().window().isTargetInUse(entry - 1);
}

void LumarisSlotInterface::draw(gui::Canvas& canvas) {
    canvas.drawBitmap(background_, gui::Point{});
}

} // namespace lumaris
