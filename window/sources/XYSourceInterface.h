#pragma once

#include "delay/parameters/XYParameterSet.h"
#include "window/sources/LumarisSourceInterface.h"
#include "window/sources/XYControllerButton.h"

namespace lumaris {

/// The panel of an XY controller. Its pad fills it, behind the header row.
class XYSourceInterface final : public LumarisSourceInterface {
public:
    XYSourceInterface(SourceController& controller, SourceId id, const XYParameterSetList& sets);

    XYControllerButton& pad() const { return pad_; }

    void setIndex(int index) override;
    void refresh() override { pad_.parameterChanged(-1); }

private:
    void draw(gui::Canvas& /*canvas*/) override {}

    const XYParameterSetList& sets_;
    XYControllerButton& pad_;
};

} // namespace lumaris
