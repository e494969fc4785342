#pragma once

#include "delay/parameters/XLFOParameterSet.h"
#include "window/sources/LumarisSourceInterface.h"

#include <vector>

namespace lumaris {

class XLFOController;

/// The panel of a step oscillator: its rate and glide at the left, and beside them the step editor, with which the
/// panel grows and shrinks.
class XLFOSourceInterface final : public LumarisSourceInterface {
public:
    XLFOSourceInterface(SourceController& controller, SourceId id, XLFOParameterSetList& sets);

    XLFOController& editor() const { return *editor_; }

    void setIndex(int index) override;
    void refresh() override;

private:
    void addKnobs();
    void addSwitches();
    void addStepEditor();
    gui::Button& addStepButton(const char* caption);

    int getHeaderWidth() const override;
    void layout() override;

    XLFOParameterSetList& sets_;

    gui::Knob* balance_ = nullptr;
    gui::Knob* frequency_ = nullptr;
    gui::Knob* frequencyOffset_ = nullptr;
    gui::Knob* glide_ = nullptr;
    gui::ToggleButton* midiTrigger_ = nullptr;
    gui::SelectButton* syncMode_ = nullptr;
    gui::ToggleButton* snap_ = nullptr;
    std::vector<gui::Control*> shownWhenFree_;
    std::vector<gui::Control*> shownWhenSynced_;

    gui::Image* scale_ = nullptr;
    gui::Image* piano_ = nullptr;
    XLFOController* editor_ = nullptr;

    // These keep to the editor's right edge.
    gui::Image* shadow_ = nullptr;
    gui::Button* addStep_ = nullptr;
    gui::Button* removeStep_ = nullptr;
    gui::Image* divider_ = nullptr;
};

} // namespace lumaris
