#pragma once

#include "window/generic/ControlFactory.h"

// What the sections of the middle band have in common.

namespace lumaris {

/// Makes an image grey out the controls under it. Being translucent, it lets the pointer through to them.
gui::Image& makeDimmer(gui::Image& image);

/// A dimmer over `area` that repeats the part of `background` which starts at `source`.
gui::Image& addDimmer(const ControlFactory& factory, gui::Rect area, const gui::Bitmap& background, gui::Point source);

/// The button that opens the preset menu of one of the `componentKind`s.
void addSectionPresetsButton(GenericPluginInterface& window, const ControlFactory& factory, gui::Point position,
                             int kind);

} // namespace lumaris
