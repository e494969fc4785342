#pragma once

#include "delay/LumarisSettings.h"

namespace lumaris {

class GenericPluginInterface;

/// Adds the row of buttons beside the logo: undo and redo, A/B and Copy, the presets and Help.
void buildHeader(GenericPluginInterface& window);

/// Gives those buttons their places and widths in a layout.
void placeHeaderButtons(GenericPluginInterface& window, InterfaceLayout layout);

} // namespace lumaris
