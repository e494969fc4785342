#pragma once

#include "gui/controls/Control.h"

namespace lumaris::gui {

/// A filled rectangle with a frame along the inside of its bounds.
class Shape : public Control {
public:
    using Control::Control;

    Property<Colour> fillColour{this, colours::transparent};
    Property<Colour> frameColour{this, colours::black};
    Property<int> frameWidth{this, 0};

protected:
    void propertyChanged(const void* property) override;
    void draw(Canvas& canvas) override;
};

} // namespace lumaris::gui
