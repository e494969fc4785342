#pragma once

#include "gui/controls/Mouse.h"

namespace lumaris::gui {

/// What the modifier keys mean while a value is edited.
struct ModifierActions {
    static constexpr Modifiers::Flag resetKey = Modifiers::ctrl;
    static constexpr Modifiers::Flag fineKey = Modifiers::shift;
    static constexpr Modifiers::Flag linkKey = Modifiers::alt;

    bool reset = false;  ///< Back to the default value.
    bool fine = false;   ///< Smaller steps.
    bool linked = false; ///< The control's linked group moves along.
};

/// Fine and linked editing combine; the reset key means nothing together with either.
constexpr ModifierActions actionsOf(Modifiers modifiers) {
    const bool fine = modifiers.has(ModifierActions::fineKey);
    const bool linked = modifiers.has(ModifierActions::linkKey);
    if (modifiers.has(ModifierActions::resetKey))
        return {.reset = !fine && !linked};
    return {.fine = fine, .linked = linked};
}

} // namespace lumaris::gui
