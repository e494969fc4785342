#pragma once

#include "gui/widgets/buttons/Button.h"

namespace lumaris {

class GenericPluginInterface;

/// A dot beside a knob. A click sets the parameter that the knob is bound to at that moment to one plain value.
class HotspotButton final : public gui::Button {
public:
    HotspotButton(GenericPluginInterface& window, const Style& style, const gui::ValueControl& knob, float plainValue);

    void click() override;

private:
    GenericPluginInterface& window_;
    gui::Weak<const gui::ValueControl> knob_;
    float plainValue_;
};

} // namespace lumaris
