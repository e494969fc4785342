/*
 * Connects the controls of a panel to the parameters of the slot it shows. The subclass first
 * hands over its controls by role, then setSlot binds those it finds, so a control given later
 * stays unbound until the next setSlot. After that, refresh reads the matrix for the same slot to
 * decide on the warning sign, and a request to remove goes back to the controller.
 */
#include "window/modulation/slots/SlotInterface.h"

#include "framework/modulation/ModMatrixParamController.h"
#include "framework/modulation/ModulationSlotParameterSetList.h"
#include "gui/widgets/buttons/Button.h"
#include "gui/widgets/labels/Image.h"
#include "window/modulation/slots/AbstractSlotController.h"

namespace lumaris {

namespace {

/// By `SlotInterface::Role`.
constexpr const char* controlHints[] = {
    "The Target button lets you select one of the available modulation targets that will be modulated by the source of "
    "this modulation slot.\n\nTip: You don't need to use this menu. Just drag the source button for a modulation "
    "source to a target to fill a modulation slot!",
    "(not used)",
    "The Modulation Level slider determines the amount of modulation for the modulation connection. Drag left or right "
    "to change the level; hold down Shift for fine-tuning; hold down Alt to change the level of all slots of this "
    "modulation source in parallel; Ctrl/Command-click to reset the level to the middle position.\n\nTip: This is also "
    "a modulation target!",
    "The Bypass button temporarily disables the modulation slot. Use the Remove button to clear the slot permanently.",
    "The +/– button for a slot controls whether the modulation signal is inverted or not, before it is used to "
    "modulate the selected target.",
};

constexpr char warningHint[] =
    "Although you can modulate almost any parameter with any source, some connections are not possible because they "
    "would introduce infinite loops.\n\nThe basic rule is that a modulation source cannot modulate its own parameters "
    "(because it would need its own output to calculate its output). When you make such a connection, a warning sign "
    "will appear in the slot and the slot will be ignored when producing audio.";

constexpr char removeHint[] = "The Remove Slot button clears the modulation connection and removes the slot from the "
                              "interface.\n\nNote: If you want to temporarily disable a modulation slot, use the "
                              "Bypass button (hover over the left edge of the level slider) instead.";

} // namespace

SlotInterface::SlotInterface(AbstractSlotController& controller)
    : DynamicInterface(controller.window()), controller_(controller) {}

void SlotInterface::setControl(Role role, gui::ValueControl& child) {
    // The role's number indexes both controls_ and controlHints, so the enum and the hints must
    // keep the same order, and roleCount must grow with them. Role::level is 2 and takes the third
    // hint.
    const auto index = static_cast<std::size_t>(role);
    controls_[index] = &child;
    child.hint = controlHints[index];
}

void SlotInterface::setRemoveButton(gui::Button& button) {
    setCloseButton(button);
    button.hint = removeHint;
}

gui::Image& SlotInterface::addWarningSign() {
    warningSign_ = &add<gui::Image>(ui(), controller_.warningSign);
    // Uses the panel's width at this moment, so that must be set before. In a panel 200 wide, a
    // sign 16 wide gets its left edge at 184.
    warningSign_->setLeft(width() - warningSign_->width());
    warningSign_->hint = warningHint;
    return *warningSign_;
}

void SlotInterface::setSlot(int slot) {
    slot_ = slot;
    // The controls let go of the former slot's parameters before they are bound to those of the
    // new one.
    releaseBindings();

    // Roles for which the subclass gave no control are passed over.
    const auto bind = [this](const AbstractPluginParameter& parameter, Role role, int target = -1) {
        if (gui::ValueControl* bound = control(role))
            bindControl(parameter, *bound, target);
    };
    const ModulationSlotParameterSet& set = controller_.slots()[slot];
    bind(set.target, Role::target);
    bind(set.source, Role::source);
    // The level is the one control here that can itself be modulated, so it alone is bound with a
    // target, the one that belongs to this slot's level.
    bind(set.level, Role::level, controller_.slots().targets().of(slot));
    bind(set.bypassed, Role::bypass);
    bind(set.inverted, Role::invert);
}

void SlotInterface::refresh() {
    // Only the sign is handled here. Showing filterState is left to an override, which should call
    // this one as well to keep the sign up to date.
    if (warningSign_)
        warningSign_->visible = closesLoop();
}

bool SlotInterface::closesLoop() const {
    ModMatrixParamController& matrix = controller_.matrix();
    // Finds a loop by ruling out the other reasons for silence: the slot has a source and a target
    // and is not bypassed, yet the matrix does not count it as active. A slot with source 3 and
    // target -1 is merely incomplete and gets no sign.
    return matrix.getSource(slot_) >= 0 && matrix.getTarget(slot_) >= 0 && !matrix.isBypassed(slot_) &&
           !matrix.isSlotActive(slot_);
}

void SlotInterface::removeRequest() {
    // A refresh that follows the removal may destroy this panel, so nothing here should use it
    // after the call.
    controller_.removeSlot(slot_);
}

} // namespace lumaris
