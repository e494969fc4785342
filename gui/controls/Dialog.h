#pragma once

#include "gui/UserInterface.h"

namespace lumaris::gui {

/// A control the size of the whole window. Added to the root, it takes every click that its children do not.
class Dialog : public Control {
public:
    explicit Dialog(UserInterface& ui) : Control(ui) { bounds = ui.getRootControl().localRect(); }
};

} // namespace lumaris::gui
