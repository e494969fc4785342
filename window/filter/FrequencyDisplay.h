#pragma once

#include "gui/controls/Control.h"

namespace lumaris {

/// A logarithmic frequency grid with nine lines a decade, from 10 Hz to 90 kHz.
class FrequencyDisplay : public gui::Control {
public:
    using Control::Control;

    Property<int> margin{this, 0}; ///< Pixels kept free on every side.
    Property<gui::Colour> gridColour{this, {128, 128, 128, 128}};
    Property<float> minimumLog2Hz{this, 2.2666f};  ///< At the left margin.
    Property<float> maximumLog2Hz{this, 16.2064f}; ///< At the right margin.

protected:
    void propertyChanged(const void* property) override;
    void draw(gui::Canvas& canvas) override;

private:
    void drawGridLine(gui::Canvas& canvas, float frequencyHz) const;
};

} // namespace lumaris
