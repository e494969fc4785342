/*
 * Groups the settings that shape one envelope and choose what starts it. The six stage settings
 * are modulation targets, while `threshold` and `triggering` are plain parameters.
 */
#pragma once

#include "delay/parameters/Options.h"
#include "framework/modulation/ModulationTargetParameter.h"
#include "framework/modulation/SourceParameterSetList.h"

namespace lumaris {

class ModulationMatrixPlugin;

/// The parameters of one envelope generator. The engine values of its times are seconds.
class EGParameterSet final : public PluginParameterSet {
public:
    EGParameterSet(ModulationMatrixPlugin& plugin, int index);

    void setupParameters() override;

    // C++ constructs the members in the order declared here, so the initialiser list in the source
    // file should keep the same order.
    ModulationTargetParameter hold;
    ModulationTargetParameter delay;
    LimFloatPropPluginParameter threshold;
    PropPluginParameter<Triggering> triggering;
    ModulationTargetParameter attack;
    ModulationTargetParameter decay;
    ModulationTargetParameter sustain;
    ModulationTargetParameter release;

private:
    EGParameterSet(ModulationMatrixPlugin& plugin, int index, const std::string& name);
};

using EGParameterSetList = SourceParameterSetList<EGParameterSet>;

} // namespace lumaris
