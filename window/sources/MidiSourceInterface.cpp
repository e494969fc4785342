/*
 * Shows three value buttons for a MIDI source, in one column and of one width. They are created on
 * the first parameter set, and setIndex() rebinds them to the set in use. refresh() finds that set
 * through the panel's index, so it must come after setIndex().
 */
#include "window/sources/MidiSourceInterface.h"

#include "delay/LumarisPlugin.h"

namespace lumaris {
namespace {

constexpr int panelWidth = 122;
constexpr int buttonLeft = 12;
constexpr int buttonWidth = 98;
constexpr int captionOffset = -5;

} // namespace

MidiSourceInterface::MidiSourceInterface(SourceController& controller, SourceId id,
                                         const MidiSourceParameterSetList& sets)
    : LumarisSourceInterface(controller, id, "MIDI"), sets_(sets),
      input_(factory().addSelectButton(buttonLeft, 35, ButtonStyle::select, sets[0].input)),
      controllerNumber_(factory().addIntValueButton(buttonLeft, 60, ButtonStyle::number, sets[0].controllerNumber)),
      responseCurve_(factory().addSelectButton(buttonLeft, 85, ButtonStyle::select, sets[0].responseCurve)) {
    setWidth(panelWidth);
    // The list type is spelled out because the addresses have different pointer types, from which
    // a bare braced list could not be deduced.
    for (gui::Button* button : std::initializer_list<gui::Button*>{&input_, &controllerNumber_, &responseCurve_}) {
        button->setWidth(buttonWidth);
        button->textOffsetX = captionOffset;
    }
    addPresetButton(componentKind::midiSource);
}

void MidiSourceInterface::setIndex(int index) {
    LumarisSourceInterface::setIndex(index);
    const MidiSourceParameterSet& set = sets_[index];
    bindControl(set.input, input_);
    bindControl(set.controllerNumber, controllerNumber_);
    bindControl(set.responseCurve, responseCurve_);
}

void MidiSourceInterface::refresh() {
    const MidiSourceParameterSet& set = sets_[id().index];
    setAvailable(controllerNumber_, set.input.getTypedValue() == MidiModSource::MidiInput::Controller);
    // Replaces the numbered name that the base setIndex() gave; the title in the header keeps its
    // number.
    setName(set.getLabel());
}

} // namespace lumaris
