#pragma once

#include "framework/core/GenericPlugin.h"
#include "framework/modulation/ModulationMatrixOwner.h"

namespace lumaris {

/// A plug-in core with a modulation matrix. The product creates the matrix, a slot list and its target parameters.
class ModulationMatrixPlugin : public GenericPlugin, public ModulationMatrixOwner {};

} // namespace lumaris
