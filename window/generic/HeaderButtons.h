#pragma once

#include "gui/widgets/buttons/Button.h"

#include <array>

namespace lumaris {

class GenericPluginInterface;

/// The commands that every plug-in window offers. The A/B button shows the side if it is an `ABButton`.
enum class HeaderButton {
    undo,
    redo,
    compare,
    copy,
    previousPreset,
    presetName,
    nextPreset,
    help,
    midiLearn,
    midiMenu,
    options,
    count
};

/// Makes the buttons that a product gives it carry out those commands and show their state. GUI thread only.
class HeaderButtons {
public:
    explicit HeaderButtons(GenericPluginInterface& window) : window_(window) {}

    void setHeaderButton(HeaderButton role, gui::Button& button);
    /// Null if the window has none.
    gui::Button* button(HeaderButton role) const { return buttons_[static_cast<std::size_t>(role)]; }

    /// Follows the undo history and the A/B comparison.
    void updateHeaderButtons();
    /// Follows the name of the current preset, which is dimmed once the sound has been edited.
    void updatePresetDisplay();

private:
    void headerButtonClicked(HeaderButton role);
    void carryOut(HeaderButton role);
    void setAvailable(HeaderButton role, bool available);

    GenericPluginInterface& window_;
    std::array<gui::Weak<gui::Button>, static_cast<std::size_t>(HeaderButton::count)> buttons_;
    gui::Colour presetNameColour_;
};

} // namespace lumaris
