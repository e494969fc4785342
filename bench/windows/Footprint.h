#pragma once

#include "bench/Patches.h"

namespace lumaris::bench {

/// Prints what further instances and the editor cost in memory and time. No instance may exist yet.
void measureFootprint(const PluginFactory& createPlugin);

} // namespace lumaris::bench
