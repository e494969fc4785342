#pragma once

#include "tools/host/Plugin.h"

#include <memory>

namespace lumaris::bench {

using PluginFactory = std::function<std::unique_ptr<host::Plugin>()>;

/// Sets up the costliest sound that the benchmark knows.
void setUpFullPatch(host::Plugin& plugin);

/// Prints what the whole plug-in takes for sounds from the barest to the busiest.
void timePatches(const PluginFactory& createPlugin);

} // namespace lumaris::bench
