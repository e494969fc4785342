/*
 * Builds both inputs on the plug-in's environment, then registers the channel before any derived
 * constructor has run.
 */
#include "framework/core/PluginChannel.h"

#include "framework/core/GenericPlugin.h"

namespace lumaris {

PluginChannel::PluginChannel(GenericPlugin& plugin)
    : mainInput_(plugin.environment()), sideChainInput_(plugin.environment()) {
    plugin.addChannel(*this);
}

} // namespace lumaris
