#pragma once

#include "gui/widgets/buttons/Button.h"
#include "gui/widgets/labels/Light.h"
#include "gui/widgets/values/Knob.h"
#include "gui/widgets/values/Switch.h"
#include "window/style/StyleNames.h"

#include <array>

namespace lumaris {

namespace gui {
class MultiLabel;
}

/// The look of the sliders of a step oscillator.
struct StepSliderStyle : gui::Switch::Style {
    gui::Bitmap selectedHandle;
    gui::Bitmap selectedHoverHandle;
    gui::Bitmap randomMarker;
};

/// The looks and pictures that the controls of one window share. It must outlive them.
class Styles {
public:
    /// Decodes every image; throws `EResource` or `gui::EBitmap`.
    Styles();

    const gui::Button::Style& button(ButtonStyle name) const { return buttons_[indexOf(name)]; }
    const gui::Knob::Style& knob(KnobStyle name) const { return knobs_[indexOf(name)]; }
    const gui::Switch::Style& envelopeDot(SwitchStyle name) const { return envelopeDots_[indexOf(name)]; }
    const StepSliderStyle& stepSlider() const { return stepSlider_; }
    const gui::Light::Style& light() const { return light_; }
    const gui::Bitmap& image(SharedImage name) const { return images_[indexOf(name)]; }

private:
    static constexpr std::size_t indexOf(auto name) { return static_cast<std::size_t>(name); }

    template <typename Name, typename T>
    using ByName = std::array<T, static_cast<std::size_t>(Name::count)>;

    ByName<ButtonStyle, gui::Button::Style> buttons_;
    ByName<KnobStyle, gui::Knob::Style> knobs_;
    ByName<SwitchStyle, gui::Switch::Style> envelopeDots_;
    StepSliderStyle stepSlider_;
    gui::Light::Style light_;
    ByName<SharedImage, gui::Bitmap> images_;
};

/// Gives a button style the size of its normal background, or of its hover background when it has no other.
void fitToBackground(gui::Button::Style& style);

/// Makes a label one of the small translucent popups that show a value, hidden until it is placed.
void styleValueLabel(gui::MultiLabel& label);

} // namespace lumaris
