#pragma once

#include "audio/DelayLine.h"
#include "delay/parameters/DelayParameterSet.h"
#include "delay/parameters/EFParameterSet.h"
#include "delay/parameters/EGParameterSet.h"
#include "delay/parameters/FilterParameterSet.h"
#include "delay/parameters/MidiSourceParameterSet.h"
#include "delay/parameters/XLFOParameterSet.h"
#include "delay/parameters/XYParameterSet.h"
#include "framework/midi/MidiVirtualPluginParameter.h"
#include "framework/modulation/ModulationMatrixPlugin.h"
#include "framework/modulation/ModulationSlotParameterSetList.h"

namespace lumaris {

/// All 705 parameters of the product. The order of the members is the order of their indices, and with that the
/// format of preset files and what hosts have automated: never insert, remove or reorder.
struct LumarisParameters {
    /// An array or list that creates its sets as it is constructed, so that they get the indices right behind it.
    template <typename Sets>
    struct Filled : Sets {
        template <typename... Arguments>
        Filled(ModulationMatrixPlugin& plugin, int count, Arguments&&... arguments)
            : Sets(std::forward<Arguments>(arguments)...) {
            if constexpr (std::is_base_of_v<AbstractParameterSetList, Sets>)
                this->numActive().setRange(0, count, 0);
            for (int index = 0; index < count; ++index)
                this->addSet(plugin, index);
            this->setupParameters();
        }
    };

    explicit LumarisParameters(ModulationMatrixPlugin& plugin);

    Filled<DelayParameterSetArray> delays;
    PropPluginParameter<DelayLinkState> feedbackLink;
    PropPluginParameter<DelayLinkState> delayLink;
    PropPluginParameter<DelayLine::ReadType> readStyle;
    PropPluginParameter<int> freeze;

    Filled<FilterParameterSetArray> filters;
    PropPluginParameter<FilterRouting> filterRouting;

    ModulationTargetParameter inputLevel;
    ModulationTargetParameter dryLevel;
    ModulationTargetParameter dryPan;
    ModulationTargetParameter wetLevel;
    ModulationTargetParameter wetPan;
    /// One of `channelModes`.
    PropPluginParameter<int> channelMode;

    Filled<XYParameterSetList> xyControllers;
    Filled<XLFOParameterSetList> xlfos;
    Filled<EGParameterSetList> envelopeGenerators;
    Filled<EFParameterSetList> envelopeFollowers;
    Filled<MidiSourceParameterSetList> midiSources;
    PropPluginParameter<GenericPlugin::MidiState> receiveMidi;
    ModulationSlotParameterSetList slots;

    PropPluginParameter<bool> autoMute;
    /// One of `auditionSignals`.
    PropPluginParameter<int> audition;
    ToggleFloatPluginParameter<bool> dryEnabled;

    /// These two have no index among the others: only MIDI learn can reach them.
    MidiMultiVirtualPluginParameter filterLinkFreq;
    MidiMultiVirtualPluginParameter filterLinkPeak;

private:
    void setUpSwitches();
    void setUpLevels();
};

} // namespace lumaris
