#pragma once

#include "delay/parameters/EGParameterSet.h"
#include "window/sources/LumarisSourceInterface.h"

namespace lumaris {

class EGController;
class ModulationIndicator;
class ModulationIndicatorManager;

/// The panel of an envelope generator, which is as wide as its envelope needs. One modulation indicator stands for all
/// six stages.
class EGSourceInterface final : public LumarisSourceInterface {
public:
    EGSourceInterface(SourceController& controller, SourceId id, const EGParameterSetList& sets,
                      ModulationIndicatorManager& indicators);

    EGController& editor() const { return editor_; }

    void setIndex(int index) override;
    void refresh() override;

private:
    void placeTriggerButtons(gui::Point first, gui::Point pitch);
    void fitToEnvelope();

    void layout() override;
    void draw(gui::Canvas& canvas) override;

    const EGParameterSetList& sets_;
    ModulationIndicatorManager& indicators_;
    gui::ToggleButton& input_; ///< Leads the group of the three trigger buttons.
    gui::Button& sideChain_;
    gui::Button& midi_;
    gui::Knob& threshold_;
    gui::Image& thresholdLabel_;
    EGController& editor_;
    ModulationIndicator& indicator_;
};

} // namespace lumaris
