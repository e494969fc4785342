#pragma once

#include "delay/LumarisPlugin.h"
#include "hosts/HostParameterMap.h"
#include "hosts/vst3/PendingHostValues.h"
#include "hosts/vst3/ProcessorStatus.h"

namespace lumaris {

/// The one core that a VST 3 processor, its controller and their open windows all work on. They share its ownership.
struct Vst3PluginUnit {
    LumarisPlugin core;
    HostParameterMap map{core};
    ProcessorStatus processor;
    PendingHostValues pendingValues{core.getParameterCount()};

    /// Audio thread only, since leaving bypass resets the graph.
    void applyHostBypass(double normalized) noexcept { core.setBypassSource(normalized > 0.5, BypassSource::host); }
};

} // namespace lumaris
