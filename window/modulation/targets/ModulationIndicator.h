#pragma once

#include "gui/widgets/buttons/Button.h"
#include "window/modulation/IndexRange.h"

namespace lumaris {

class ModulationIndicatorManager;

/// The small button at the corner of a control that shows while one of its targets is modulated. A click filters the
/// slots to those targets, or clears that filter. It keeps beside its control, as a sibling, and dies with it.
class ModulationIndicator final : public gui::Button {
public:
    enum class State { unmodulated, modulated, selected };

    ModulationIndicator(ModulationIndicatorManager& manager, gui::Control& targetControl, IndexRange targets);

    Property<gui::Alignment> horizontalAlignment;
    Property<gui::VerticalAlignment> verticalAlignment;
    Property<gui::Point> offset;

    gui::Control& targetControl() const { return targetControl_; }
    IndexRange targets() const { return targets_; }
    State state() const { return state_; }

    void setTargets(IndexRange targets);
    /// Asks the manager again how its targets stand.
    void updateState();
    /// Moves to its control's parent and corner.
    void place();

    void click() override;
    void drawState(gui::Canvas& canvas, gui::DrawState drawingState) override;

private:
    void propertyChanged(const void* property) override;
    void childChanged(gui::Control* control, gui::ChildChange change) override;
    void componentDeleted(gui::Component& component) override;
    void updateVisibility();

    ModulationIndicatorManager& manager_;
    gui::Control& targetControl_;
    IndexRange targets_;
    State state_ = State::unmodulated;
};

} // namespace lumaris
