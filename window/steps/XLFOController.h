#pragma once

#include "delay/parameters/XLFOParameterSet.h"
#include "gui/controls/Control.h"
#include "gui/drawing/Bitmap.h"

#include <array>
#include <string_view>
#include <vector>

namespace lumaris {

class GenericPluginInterface;
class PhaseOffsetSlider;
class StepInterface;
class StepSlider;

/// The editor of an oscillator's steps: a slider for each, the phase marker behind them and, while steps are selected,
/// the step interface beside them. Its width follows the number of steps and the selection; its owner sets the height.
///
/// It needs a step interface and `setup` before it is shown. GUI thread only.
class XLFOController final : public gui::Control {
public:
    static constexpr int maximumSteps = XLFO::maximumSteps;

    XLFOController(GenericPluginInterface& window, std::string_view valueMarkerName);

    gui::Colour curveColour = gui::colours::white;
    gui::Colour numberColour = gui::colours::black;
    gui::Colour selectedNumberColour = gui::colours::black;
    Property<int> maxStepWidth{this, 50}; ///< Of a lone step.
    Property<int> minStepWidth{this, 16}; ///< Of each step when all are in use.
    int sliderTop = 0;
    gui::Point stepInterfaceOffset; ///< From the top right corner of the last step.

    /// Fired after each change of size.
    NotifyEvent layoutEvent;

    /// Constructs the step interface, a `T(*this, arguments...)`.
    template <std::derived_from<StepInterface> T, typename... Arguments>
    T& addStepInterface(Arguments&&... arguments) {
        T& added = add<T>(*this, std::forward<Arguments>(arguments)...);
        stepInterface_ = &added;
        return added;
    }

    /// Shows and edits an oscillator, in place of any other.
    void setup(XLFOParameterSet& oscillator);
    /// Catches up with the oscillator's parameters.
    void refreshAll();

    GenericPluginInterface& window() const { return window_; }
    const XLFOParameterSet& oscillator() const { return *oscillator_; }
    const XLFOParameterSet::StepParameterSet& step(int index) const { return oscillator_->steps[index]; }
    int activeSteps() const { return activeSteps_; }
    StepSlider& slider(int index) const { return *sliders_[index]; }
    const gui::Bitmap& valueMarker() const { return valueMarker_; }

    /// In ascending order.
    std::vector<int> selectedSteps() const;
    /// -1 for none.
    int lastSelected() const;
    void setSelected(int index, bool selected);
    /// -1 deselects all.
    void selectOnly(int index) { selectRange(index, index); }
    /// Selects the steps between the two, both included, and no others.
    void selectRange(int from, int to);
    /// The selected sliders are being dragged.
    void selectionDragged();

    /// Inserts a copy of the last selected step, or of the last step, behind it and selects that. One undo step.
    void addStep();
    /// Removes the selected steps, or the last step, but always leaves one. One undo step.
    void removeSelectedSteps();

private:
    class ResizeAnimation;

    struct Layout {
        std::array<int, maximumSteps> sliderWidths{};
        int interfaceLeft = 0;
        int interfaceWidth = 0;
        int width = 0;
    };

    void setActiveSteps(int count);
    void applySnap();

    int stepWidth() const;
    Layout currentLayout() const;
    Layout targetLayout() const;
    void applyLayout(const Layout& layout);
    void startResize();

    void propertyChanged(const void* property) override;
    void layout() override;
    void draw(gui::Canvas& canvas) override;
    void mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) override;

    GenericPluginInterface& window_;
    XLFOParameterSet* oscillator_ = nullptr;
    PhaseOffsetSlider& phaseSlider_;
    std::array<StepSlider*, maximumSteps> sliders_{};
    StepInterface* stepInterface_ = nullptr;
    gui::Bitmap valueMarker_;
    int activeSteps_ = maximumSteps;
    bool snaps_ = false;
};

} // namespace lumaris
