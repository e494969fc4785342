#pragma once

#include "window/filter/FilterController.h"
#include "window/modulation/targets/ModulationComponentButton.h"

namespace lumaris {

class FilterParameterSet;

/// Stands for one filter in the strip and shows a miniature of its outline. Dragging edits frequency and peak, or with
/// Ctrl pan and response; a click opens the filter panel.
class FilterButton final : public ModulationComponentButton {
public:
    FilterButton(ModulationComponentDisplay& display, int page, const FilterParameterSet& filter);

private:
    void drawPreview(gui::Canvas& canvas, gui::DrawState state) override;

    FilterController::Parameters parameters_;
    FilterController miniature_; ///< Not part of the control tree.
};

} // namespace lumaris
