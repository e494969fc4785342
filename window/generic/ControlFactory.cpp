/*
 * Makes the window's controls in its common styles and fits them to parameters. The add methods
 * pass through the add template to place, which applies the origin and the settings shared by
 * kinds of control. Filling a selector or taking over a range does not bind the control; that is
 * left to the window, directly or through the knob overload that takes a target. The free
 * functions at the end work on controls that already exist.
 */
#include "window/generic/ControlFactory.h"

#include "framework/parameters/AbstractPluginParameter.h"
#include "window/generic/GenericPluginInterface.h"

#include <cmath>
#include <numbers>

namespace lumaris {
namespace {

// A control for a parameter that is not indexed moves in steps of 1/36000 of the normalised range.
constexpr int continuousSteps = 36000;

// For parameters whose values are whole numbers: the control then holds the value itself, and any
// fraction in a limit is cut off.
void takeIntegerRange(gui::ValueControl& control, const AbstractPluginParameter& parameter) {
    control.minimum = static_cast<int>(parameter.getMinimum());
    control.maximum = static_cast<int>(parameter.getMaximum());
}

/// From the knob's centre to where its pointer aims, at a distance of `radius`, for a normalised value.
gui::Point pointerOffset(const gui::Knob& knob, float normalized, float radius) {
    // Goes through the knob's own integer position, so the knob must have its range already. From
    // 0 to 36000, a normalised 0.25 becomes position 9000.
    const int position = knob.minimum + static_cast<int>(normalized * static_cast<float>(knob.range()));
    const float angle = knob.valueToAngle(position) * 2 * std::numbers::pi_v<float>;
    // The angle counts clockwise from straight up, and y grows downwards: no turn gives (0,
    // -radius), a quarter turn (radius, 0).
    return {static_cast<int>(std::sin(angle) * radius), static_cast<int>(-std::cos(angle) * radius)};
}

} // namespace

void ControlFactory::place(gui::Control& control, int x, int y) const {
    control.setPosition(origin_ + gui::Point{x, y});
    // The two tests are independent, because a control may be both animated and a button.
    if (auto* animated = dynamic_cast<gui::AnimatedControl*>(&control))
        animated->animator = &window_.animator();
    if (dynamic_cast<gui::Button*>(&control))
        control.hitThreshold = buttonHitThreshold;
}

// Private and used only in this source file, so the definition can stay out of the header.
template <typename T>
T& ControlFactory::addStyledButton(int x, int y, ButtonStyle style) const {
    return add<T>(x, y, window_.ui(), window_.styles().button(style));
}

gui::Button& ControlFactory::addButton(int x, int y, ButtonStyle style) const {
    return addStyledButton<gui::Button>(x, y, style);
}

gui::ToggleButton& ControlFactory::addToggleButton(int x, int y, ButtonStyle style) const {
    return addStyledButton<gui::ToggleButton>(x, y, style);
}

gui::SelectButton& ControlFactory::addSelectButton(int x, int y, ButtonStyle style) const {
    return addStyledButton<gui::SelectButton>(x, y, style);
}

gui::SelectButton& ControlFactory::addSelectButton(int x, int y, ButtonStyle style,
                                                   const AbstractPluginParameter& options) const {
    gui::SelectButton& button = addSelectButton(x, y, style);
    fillSelectButton(button, options);
    return button;
}

gui::IntValueButton& ControlFactory::addIntValueButton(int x, int y, ButtonStyle style,
                                                       const AbstractPluginParameter& numbers) const {
    auto& button = addStyledButton<gui::IntValueButton>(x, y, style);
    takeIntegerRange(button, numbers);
    return button;
}

gui::Knob& ControlFactory::addKnob(int x, int y, KnobStyle style) const {
    auto& knob = add<gui::Knob>(x, y, window_.ui(), window_.styles().knob(style));
    window_.attachValueDisplay(knob);
    return knob;
}

gui::Knob& ControlFactory::addKnob(int x, int y, KnobStyle style, const AbstractPluginParameter& parameter,
                                   int target) const {
    gui::Knob& knob = addKnob(x, y, style);
    window_.bindControl(parameter, knob, target);
    return knob;
}

gui::LevelButton& ControlFactory::addLevelButton(int x, int y, ButtonStyle style) const {
    auto& button = addStyledButton<gui::LevelButton>(x, y, style);
    window_.attachValueDisplay(button);
    return button;
}

gui::Image& ControlFactory::addImage(int x, int y, std::string_view fileName) const {
    return add<gui::Image>(x, y, window_.ui(), fileName);
}

gui::Image& ControlFactory::addImage(int x, int y, SharedImage image) const {
    return add<gui::Image>(x, y, window_.ui(), window_.styles().image(image));
}

gui::ImageLabel& ControlFactory::addImageLabel(int x, int y, std::string_view fileName) const {
    auto& label = add<gui::ImageLabel>(x, y, window_.ui());
    label.image().loadResource(fileName);
    return label;
}

gui::Label& ControlFactory::addLabel(int x, int y, int width, int height) const {
    auto& label = add<gui::Label>(x, y, window_.ui());
    // Turned off before the size is set, so that the box keeps its size whatever the text.
    label.autoSize = false;
    label.setSize(width, height);
    return label;
}

std::vector<HotspotButton*> ControlFactory::addKnobHotspots(const gui::Knob& knob,
                                                            const AbstractPluginParameter& parameter, int distance,
                                                            std::span<const float> displayValues) const {
    const gui::Button::Style& style = window_.styles().button(ButtonStyle::hotspot);
    // Half the width serves both axes, so the dot's image is taken to be square.
    const int halfSize = style.normal.width() / 2;
    // Measures to the dot's centre, so that its near edge is `distance` away from the knob. A knob
    // radius of 20, a dot 8 pixels wide and a distance of 3 give 20 + 4 + 3 = 27.
    const auto radius = static_cast<float>(knob.style().radius + halfSize + distance);
    // The knob's bounds are relative to the parent, and place adds the origin again, so it is
    // taken off here. Subtracting half the size turns a centre into the top left corner that place
    // expects.
    const gui::Point centred = knob.bounds->centre() - origin_ - gui::Point{halfSize, halfSize};

    std::vector<HotspotButton*> hotspots;
    for (const float displayValue : displayValues) {
        // The hotspot keeps the parameter's own value; the normalised one serves only to find the
        // position.
        const float value = parameter.fromDisplayValue(displayValue);
        const gui::Point position = centred + pointerOffset(knob, parameter.normalize(value), radius);
        hotspots.push_back(&add<HotspotButton>(position.x, position.y, window_, style, knob, value));
    }
    return hotspots;
}

// An indexed parameter's control holds the value itself, while the others hold a step from 0 to
// continuousSteps. Code that reads such a control has to go through its normalised value to treat
// both alike.
void configureControl(gui::ValueControl& control, const AbstractPluginParameter& parameter) {
    if (parameter.getKind() == AbstractPluginParameter::Kind::indexed) {
        takeIntegerRange(control, parameter);
        control.defaultValue = static_cast<int>(parameter.getDefaultValue());
    } else {
        control.minimum = 0;
        control.maximum = continuousSteps;
        // Comes after the limits, since the normalised default is converted into the control's
        // range.
        control.defaultValue = control.valueFromNormalized(parameter.normalize(parameter.getDefaultValue()));
    }
    // A parameter without help text leaves the control's present hint alone.
    if (!parameter.getHelpText().empty())
        control.hint = parameter.getHelpText();
}

void setAvailable(gui::Control& control, bool available, int dimmedOpacity) {
    control.enabled = available;
    control.opacity = available ? gui::fullAlpha : dimmedOpacity;
}

// The first entry stands for the minimum, not necessarily for 0, and the maximum is included: a
// range from 1 to 4 gives four entries. Existing entries are not cleared, so call this once for
// each button.
void fillSelectButton(gui::SelectButton& button, const AbstractPluginParameter& parameter) {
    const int last = static_cast<int>(parameter.getMaximum());
    for (int value = static_cast<int>(parameter.getMinimum()); value <= last; ++value)
        button.addItem(parameter.formatValue(static_cast<float>(value)));
}

} // namespace lumaris
