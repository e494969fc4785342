#pragma once

#include "audio/sources/MidiModSource.h"
#include "framework/modulation/SourceParameterSetList.h"

namespace lumaris {

/// The parameters of one MIDI source.
class MidiSourceParameterSet final : public PluginParameterSet {
public:
    MidiSourceParameterSet(GenericParameterOwner& owner, int index);

    void setupParameters() override;
    /// What the source follows, and which one it is: "Mod Wheel (MS 1)", or for a controller "74 (MS 2)".
    std::string getLabel() const;

    PropPluginParameter<MidiModSource::MidiInput> input;
    PropPluginParameter<int> controllerNumber;
    PropPluginParameter<MidiModSource::ResponseCurve> responseCurve;

private:
    MidiSourceParameterSet(GenericParameterOwner& owner, int index, const std::string& name);

    const int index_;
};

using MidiSourceParameterSetList = SourceParameterSetList<MidiSourceParameterSet>;

} // namespace lumaris
