#pragma once

#include "delay/parameters/EFParameterSet.h"
#include "window/sources/LumarisSourceInterface.h"

namespace lumaris {

/// The panel of an envelope follower. Without a side chain it shows the normal input and leaves the stored choice
/// alone.
class EFSourceInterface final : public LumarisSourceInterface {
public:
    EFSourceInterface(SourceController& controller, SourceId id, const EFParameterSetList& sets);

    void setIndex(int index) override;

private:
    const EFParameterSetList& sets_;
    gui::ToggleButton& input_;
    gui::Knob& attack_;
    gui::Knob& release_;
};

} // namespace lumaris
