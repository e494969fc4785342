#pragma once

#include "delay/parameters/MidiSourceParameterSet.h"
#include "window/sources/LumarisSourceInterface.h"

namespace lumaris {

/// The panel of a MIDI source. On the selection bar it goes by what drives it.
class MidiSourceInterface final : public LumarisSourceInterface {
public:
    MidiSourceInterface(SourceController& controller, SourceId id, const MidiSourceParameterSetList& sets);

    void setIndex(int index) override;
    void refresh() override;

private:
    const MidiSourceParameterSetList& sets_;
    gui::SelectButton& input_;
    gui::IntValueButton& controllerNumber_;
    gui::SelectButton& responseCurve_;
};

} // namespace lumaris
