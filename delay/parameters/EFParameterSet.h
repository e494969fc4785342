#pragma once

#include "framework/modulation/ModulationTargetParameter.h"
#include "framework/modulation/SourceParameterSetList.h"

namespace lumaris {

class ModulationMatrixPlugin;

/// The parameters of one envelope follower. The engine values of its times are seconds.
class EFParameterSet final : public PluginParameterSet {
public:
    EFParameterSet(ModulationMatrixPlugin& plugin, int index);

    void setupParameters() override;

    /// One of `detectorInputs`.
    PropPluginParameter<int> input;
    ModulationTargetParameter attack;
    ModulationTargetParameter release;

private:
    EFParameterSet(ModulationMatrixPlugin& plugin, int index, const std::string& name);
};

using EFParameterSetList = SourceParameterSetList<EFParameterSet>;

} // namespace lumaris
