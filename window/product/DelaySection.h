#pragma once

#include "window/generic/ControlFactory.h"

#include <vector>

namespace lumaris {

class DelayParameterSet;
class FloatValueLabel;
class LumarisInterface;

/// The controls of the two delay lines, the switches between them, and the dimmers over those that a link or the
/// freeze makes ineffective. The controls belong to the factory's parent.
class DelaySection {
public:
    static constexpr int width = 325;

    DelaySection(LumarisInterface& window, const ControlFactory& factory);

    /// Shows, hides and dims the controls as the parameters now ask.
    void update();

private:
    /// The controls that set one line's time: the knob for milliseconds while it runs free, else the ratio to a note.
    struct TimeControls {
        const DelayParameterSet& parameters;
        gui::Knob& timeKnob;
        gui::Knob& offsetKnob;
        std::vector<HotspotButton*> ratioHotspots;
        FloatValueLabel& display;

        void update() const;
    };

    void addLine(const ControlFactory& factory, int line);
    void addSwitches(const ControlFactory& factory);
    void addDimmers(const ControlFactory& factory);
    void linkTwins();

    LumarisInterface& window_;
    std::vector<TimeControls> timeControls_;
    gui::Image* feedbackDimmer_ = nullptr;
    gui::Image* delayDimmer_ = nullptr;
    gui::Image* freezeDimmer_ = nullptr;
};

} // namespace lumaris
