#pragma once

#include "gui/controls/Control.h"

namespace lumaris::gui {

class Animator;

/// A control that animates its changes when it has an animator, and applies them at once when it has none.
class AnimatedControl : public Control {
public:
    using Control::Control;

    /// Borrowed; it must outlive the control.
    Property<Animator*> animator{this, nullptr};
};

} // namespace lumaris::gui
