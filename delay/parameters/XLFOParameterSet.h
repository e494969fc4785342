#pragma once

#include "audio/sources/XLFOFreqController.h"
#include "framework/modulation/ModulationTargetParameter.h"
#include "framework/modulation/SourceParameterSetList.h"

namespace lumaris {

class ModulationMatrixPlugin;

/// The parameters of one step oscillator. Those of its steps count as its own, and move with it in the list.
class XLFOParameterSet final : public PluginParameterSet {
public:
    class StepParameterSet final : public PluginParameterSet {
    public:
        StepParameterSet(XLFOParameterSet& oscillator, const std::string& name);

        void setupParameters() override;

        LimFloatPropPluginParameter value;
        LimFloatPropPluginParameter glide;
        PropPluginParameter<XLFO::GlideCurve> glideFunction;
        PropPluginParameter<bool> random;
    };

    using StepParameterSetList = ParameterSetList<StepParameterSet>;

    XLFOParameterSet(ModulationMatrixPlugin& plugin, int index);

    void setupParameters() override;

    ModulationTargetParameter frequency;
    /// A factor on the rate while that is synchronised.
    FloatParamPluginParameter frequencyOffset;
    LimFloatPropPluginParameter balance;
    ModulationTargetParameter phaseOffset;
    ModulationTargetParameter glide;
    PropPluginParameter<XLFOFreqController::SyncMode> syncMode;
    PropPluginParameter<bool> midiTrigger;
    PropPluginParameter<bool> snap;
    StepParameterSetList steps;

private:
    XLFOParameterSet(ModulationMatrixPlugin& plugin, int index, const std::string& name);
};

using XLFOParameterSetList = SourceParameterSetList<XLFOParameterSet>;

} // namespace lumaris
