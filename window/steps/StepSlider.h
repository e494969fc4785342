#pragma once

#include "gui/text/Text.h"
#include "gui/widgets/values/Switch.h"

#include <memory>
#include <optional>

namespace lumaris {

class AbstractPluginParameter;
class XLFOController;
struct StepSliderStyle;

/// One step of an oscillator: a numbered handle at its value and the curve on to the next step. Dragging the handle
/// changes the value, along with those of the other selected steps if it is selected itself. A click selects the step
/// alone, with Ctrl in addition to the others, and with Shift together with a range of them.
class StepSlider final : public gui::Switch {
public:
    StepSlider(XLFOController& controller, int index);

    /// Set by the controller.
    Property<bool> selected{this, false};

    bool isRandom() const;
    int handleHeight() const;

    bool isOnHandle(gui::Point point) const override { return handleRect(shownHandlePosition()).contains(point); }
    /// Lets a press beside the handle through, to the phase marker or the background.
    int alphaAt(gui::Point point) const override { return isOnHandle(point) ? gui::fullAlpha : 0; }

private:
    struct Press {
        gui::Point point;
        bool onlySelects;
        bool moved = false;
    };

    gui::Point shownHandlePosition() const;
    void drawCourse(gui::Canvas& canvas) const;
    void drawNumberedHandle(gui::Canvas& canvas);

    void updateLinking(gui::Modifiers /*modifiers*/) override { linkedEditing = selected; }
    void controlPropertyChanged(const void* property) override;
    void draw(gui::Canvas& canvas) override;
    void mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) override;
    void mouseMove(gui::Point point, gui::Modifiers modifiers) override;
    void mouseUp(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) override;

    XLFOController& controller_;
    const StepSliderStyle& style_;
    const int index_;
    std::unique_ptr<gui::Text> number_;
    std::optional<Press> press_;
};

/// Gives a control the range and the position of a step's value, on a grid of semitones if the oscillator snaps.
void configureStepValueControl(gui::ValueControl& control, const AbstractPluginParameter& value, bool snap);

} // namespace lumaris
