#pragma once

#include "delay/parameters/Options.h"
#include "framework/modulation/ModulationTargetParameter.h"
#include "framework/parameters/EngineParameters.h"
#include "framework/parameters/ParameterSetArray.h"

namespace lumaris {

class ModulationMatrixPlugin;

/// The parameters of one delay line. Hosts know them as "Delay 1 Time" and so on; the editor shows the letter of the
/// line's channel in place of the number.
class DelayParameterSet final : public PluginParameterSet {
public:
    DelayParameterSet(ModulationMatrixPlugin& plugin, int index);

    void setupParameters() override;
    /// Switches the display names between L or R and M or S. Any thread.
    void showChannelMode(int channelMode) noexcept;

    ModulationTargetParameter time;
    /// A factor on the time while that is synchronised.
    ModulationTargetParameter offset;
    PropPluginParameter<DelaySync> sync;
    ModulationTargetParameter feedback;
    /// How much of the other line enters this one.
    ModulationTargetParameter crossFeedback;
    ToggleFloatPluginParameter<FeedbackInvert> feedbackInvert;
    ModulationTargetParameter pan;

private:
    DelayParameterSet(ModulationMatrixPlugin& plugin, int index, const std::string& name);
    void setUpDisplayNames();

    const int index_;
};

using DelayParameterSetArray = ParameterSetArray<DelayParameterSet>;

} // namespace lumaris
