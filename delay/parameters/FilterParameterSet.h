#pragma once

#include "audio/filters/GenericFilter.h"
#include "framework/modulation/ModulationTargetParameter.h"
#include "framework/parameters/EngineParameters.h"
#include "framework/parameters/ParameterSetArray.h"

namespace lumaris {

class ModulationMatrixPlugin;

/// The parameters of one of the two filters, which apply to both channels, in the feedback path and at the output.
class FilterParameterSet final : public PluginParameterSet {
public:
    FilterParameterSet(ModulationMatrixPlugin& plugin, int index);

    void setupParameters() override;

    /// Its engine value is the base-2 logarithm of the cut-off in Hz.
    ModulationTargetParameter freq;
    /// Octaves that are added to the cut-off of the first channel and taken from that of the second.
    ModulationTargetParameter pan;
    ModulationTargetParameter peak;
    /// One of `characteristics`.
    PropPluginParameter<int> characteristic;
    PropPluginParameter<GenericFilter::Response> response;
    PropPluginParameter<GenericFilter::Slope> slope;
    ToggleFloatPluginParameter<bool> enabled;

private:
    FilterParameterSet(ModulationMatrixPlugin& plugin, int index, const std::string& name);
};

using FilterParameterSetArray = ParameterSetArray<FilterParameterSet>;

} // namespace lumaris
