/*
 * Defines the choice of MIDI input, controller number and response curve for one modulation
 * source, and builds a label from the current choice.
 */
#include "delay/parameters/MidiSourceParameterSet.h"

#include "delay/parameters/HelpTexts.h"
#include "delay/parameters/ParameterSetup.h"

namespace lumaris {

// Delegates so that the numbered name is built once and can prefix all three parameter names.
MidiSourceParameterSet::MidiSourceParameterSet(GenericParameterOwner& owner, int index)
    : MidiSourceParameterSet(owner, index, numberedName("MIDI Source", index)) {}

MidiSourceParameterSet::MidiSourceParameterSet(GenericParameterOwner& owner, int index, const std::string& name)
    : PluginParameterSet(owner, name), input(*this, name + " Input"),
      controllerNumber(*this, name + " Controller Number"), responseCurve(*this, name + " Response Curve"),
      index_(index) {}

void MidiSourceParameterSet::setupParameters() {
    setUpOptions(input, "Mod Wheel,Pitch Bend,Velocity,Aftertouch,KB Track,Controller", help::midiInput);
    // Controller numbers count from 0, hence the last one is one below the count.
    controllerNumber.setRange(0, MidiModSource::controllerCount - 1, 0);
    controllerNumber.setHelpText(help::midiControllerNumber);
    setUpOptions(responseCurve, "Linear,Exp,Log,Sqr,Sqrt,Sine", help::midiResponseCurve);
}

// The controller number matters only while the input is Controller; otherwise the text of the
// input option itself is shown.
std::string MidiSourceParameterSet::getLabel() const {
    const bool followsController = input.getTypedValue() == MidiModSource::MidiInput::Controller;
    const std::string followed = followsController ? controllerNumber.getValueText() : input.getValueText();
    return followed + " (" + numberedName("MS", index_) + ")";
}

} // namespace lumaris
