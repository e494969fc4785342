#pragma once

#include "window/modulation/sources/SourceInterface.h"

#include <memory>

namespace lumaris {

class ModulationIndicatorManager;
struct LumarisParameters;

/// Makes the panel for an instance of a `sourceKind`. It is bound to parameters by its first `setIndex`.
std::unique_ptr<SourceInterface> createSourcePanel(SourceController& controller, SourceId id,
                                                   LumarisParameters& parameters,
                                                   ModulationIndicatorManager& indicators);

} // namespace lumaris
