#pragma once

#include "audio/DelayLine.h"
#include "audio/levels/GainAdjuster.h"
#include "audio/levels/SignalSmoother.h"
#include "audio/mixing/Mixer.h"
#include "audio/mixing/Router.h"
#include "audio/mixing/VolumeFilter.h"
#include "delay/graph/DelayTimeController.h"
#include "delay/graph/FilterCombo.h"
#include "framework/core/PluginChannel.h"

namespace lumaris {

/// The audio path of one channel, left or right, mid or side, around one of the two delay lines.
///
///     input ---+-------------------------------------------------------------- dry --+
///              |                                                                     |
///              +--> sum --> freeze --> delay line --+--> pan mix --> output filters -+--> output
///                   ^ ^                             |       ^
///                   | +-- guard <-- feedback filters+       +-- the other line
///                   +---- the other channel's guard
///
/// The guard turns the filtered feedback down as far as the filters made it louder, so that no filter setting raises
/// the loop gain above the feedback control. Mid/side, freeze and audition crossfade between paths that are always
/// connected; links and filter routing rewire between blocks.
class LumarisChannel final : public PluginChannel {
public:
    LumarisChannel(GenericPlugin& plugin, LumarisParameters& parameters, SharedNodes& shared, int index);

    /// Takes in the other channel's feedback and delay line. Needed before the first block.
    void connectTo(LumarisChannel& other) noexcept;

    /// These two make the channel obey the controls of its own delay or, when linked, of the first.
    void useTimeOf(LumarisChannel& channel) noexcept;
    void useFeedbackOf(const LumarisChannel& channel) noexcept;

    void setFilterRouting(FilterRouting routing) noexcept;
    void setTempo(float beatsPerMinute) noexcept { delayTime_.setTempo(beatsPerMinute); }

private:
    void connectInput();
    void connectLoop();
    void connectOutput();
    void bind(LumarisParameters& parameters);
    wave::Producer& modulated(int targetIndex) const noexcept;

    const int index_;
    SharedNodes& shared_;

    Router inputSwitch_;
    Mixer delayInputMixer_;
    DelayTimeController delayTime_;
    DelayLine delayLine_;
    Router freezeSwitch_;

    FilterCombo feedbackFilters_;
    SignalSmoother delayLevel_;
    SignalSmoother feedbackLevel_;
    GainAdjuster feedbackGuard_;

    Mixer panMixer_;
    FilterCombo outputFilters_;
    VolumeFilter dryVolume_;
    Mixer dryWetMixer_;
    Router outputSwitch_;
    Router auditionSwitch_;
};

} // namespace lumaris
