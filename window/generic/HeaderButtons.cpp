/*
 * Connects a window's header buttons to their commands and keeps them in step with the core.
 * Registering a button stores it, hooks its click and sets it up for its role. Clicks then pass
 * through one dispatcher, after which the undo, redo, copy and compare buttons are refreshed. A
 * role without a button is skipped, because each update looks its button up first.
 */
#include "window/generic/HeaderButtons.h"

#include "framework/core/GenericPlugin.h"
#include "window/generic/ABButton.h"
#include "window/generic/ControlFactory.h"
#include "window/generic/GenericPluginInterface.h"

namespace lumaris {

void HeaderButtons::setHeaderButton(HeaderButton role, gui::Button& button) {
    buttons_[static_cast<std::size_t>(role)] = &button;
    button.clickEvent.add([this, role] { headerButtonClicked(role); });

    switch (role) {
    case HeaderButton::presetName:
        // Read before `updatePresetDisplay`, which may replace the caption's colour with the
        // dimmed one.
        presetNameColour_ = button.caption().colour;
        button.popupMenu = &window_.presetMenu().popup();
        updatePresetDisplay();
        break;
    case HeaderButton::help:
        button.caption().text = "Help";
        button.popupMenu = &window_.helpMenu().popup();
        break;
    case HeaderButton::midiMenu: button.popupMenu = &window_.midiMenu().popup(); break;
    case HeaderButton::options: button.caption().text = "Options"; break;
    // The remaining roles get their state at once instead of after the next click.
    default: updateHeaderButtons();
    }
}

void HeaderButtons::updateHeaderButtons() {
    GenericPlugin& core = window_.core();
    setAvailable(HeaderButton::undo, core.undoHistory().canUndo());
    setAvailable(HeaderButton::redo, core.undoHistory().canRedo());
    setAvailable(HeaderButton::copy, core.compareStates().isChanged());
    // The cast gives null both for a missing button and for one that is no `ABButton`.
    if (auto* compare = dynamic_cast<ABButton*>(button(HeaderButton::compare)))
        compare->slot = core.compareStates().currentSlot();
}

void HeaderButtons::updatePresetDisplay() {
    if (gui::Button* display = button(HeaderButton::presetName)) {
        const PresetRecord preset = window_.core().currentPreset().record();
        display->caption().text = preset.name;
        // Dims the stored colour, not the one on show, so repeated updates do not dim it further.
        display->caption().colour = preset.modified ? palette::subdued(presetNameColour_) : presetNameColour_;
    }
}

void HeaderButtons::headerButtonClicked(HeaderButton role) {
    // A command may end in the window being destroyed, and this object, a member of it, goes too.
    // The weak reference lives on the stack, so it can still be tested.
    const gui::Weak window(&window_);
    carryOut(role);
    if (window)
        updateHeaderButtons();
}

void HeaderButtons::carryOut(HeaderButton role) {
    GenericPlugin& core = window_.core();
    HostEdits& edits = window_.hostEdits();

    switch (role) {
    case HeaderButton::undo:
        edits.forgetEdits();
        core.undoHistory().undo();
        break;
    case HeaderButton::redo:
        edits.forgetEdits();
        core.undoHistory().redo();
        break;
    case HeaderButton::compare:
        // Values still on their way to the core belong to the side being left. They are dropped
        // before the switch, so the state pushed after it holds the other side without them.
        edits.forgetEdits();
        core.compareStates().switchToOther();
        edits.pushUndoState();
        break;
    case HeaderButton::copy: core.compareStates().copyToOther(); break;
    case HeaderButton::previousPreset: window_.presetMenu().loadPrevious(); break;
    case HeaderButton::nextPreset: window_.presetMenu().loadNext(); break;
    case HeaderButton::midiLearn: window_.midiLearn = !window_.midiLearn; break;
    case HeaderButton::options:
        if (InterfaceListener* host = window_.host())
            host->hostRequest(InterfaceListener::optionsRequest);
        break;
    default: break;
    }
}

void HeaderButtons::setAvailable(HeaderButton role, bool available) {
    constexpr int unavailableOpacity = 90;

    // The qualifier is needed because this method hides the free function of the same name.
    if (gui::Button* control = button(role))
        lumaris::setAvailable(*control, available, unavailableOpacity);
}

} // namespace lumaris
