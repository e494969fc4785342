#pragma once

#include "gui/widgets/buttons/IntValueButton.h"
#include "gui/widgets/buttons/LevelButton.h"
#include "gui/widgets/buttons/SelectButton.h"
#include "gui/widgets/buttons/ToggleButton.h"
#include "gui/widgets/labels/Image.h"
#include "gui/widgets/labels/ImageLabel.h"
#include "gui/widgets/labels/MultiLabel.h"
#include "gui/widgets/values/Knob.h"
#include "window/generic/HotspotButton.h"
#include "window/style/StyleNames.h"

#include <span>
#include <string_view>
#include <vector>

namespace lumaris {

class AbstractPluginParameter;
class GenericPluginInterface;

/// Fills one parent with controls that look and behave like the rest of the window. Positions are relative to an
/// origin in that parent; the parent owns what is made.
class ControlFactory {
public:
    /// A button takes a click only where it is at least half opaque.
    static constexpr int buttonHitThreshold = 128;

    ControlFactory(GenericPluginInterface& window, gui::Control& parent, gui::Point origin = {})
        : window_(window), parent_(parent), origin_(origin) {}

    gui::Control& parent() const { return parent_; }
    /// A factory for a child of the parent, in which positions go on meaning the same places.
    ControlFactory inside(gui::Control& child) const { return {window_, child, origin_ - child.position()}; }

    /// Constructs any control. One that can animate gets the window's animator, a button the usual hit threshold.
    template <std::derived_from<gui::Control> T, typename... Arguments>
    T& add(int x, int y, Arguments&&... arguments) const {
        T& control = parent_.add<T>(std::forward<Arguments>(arguments)...);
        place(control, x, y);
        return control;
    }

    gui::Button& addButton(int x, int y, ButtonStyle style) const;
    gui::ToggleButton& addToggleButton(int x, int y, ButtonStyle style) const;
    gui::SelectButton& addSelectButton(int x, int y, ButtonStyle style) const;
    /// With an entry for each value of `options`, to which it is not yet bound.
    gui::SelectButton& addSelectButton(int x, int y, ButtonStyle style, const AbstractPluginParameter& options) const;
    /// With the range of `numbers`, to which it is not yet bound.
    gui::IntValueButton& addIntValueButton(int x, int y, ButtonStyle style,
                                           const AbstractPluginParameter& numbers) const;

    /// These two bring up the value display.
    gui::Knob& addKnob(int x, int y, KnobStyle style) const;
    gui::LevelButton& addLevelButton(int x, int y, ButtonStyle style) const;
    /// Bound through the window, for as long as it lives, to a parameter and its modulation target.
    gui::Knob& addKnob(int x, int y, KnobStyle style, const AbstractPluginParameter& parameter, int target) const;

    gui::Image& addImage(int x, int y, std::string_view fileName) const;
    gui::Image& addImage(int x, int y, SharedImage image) const;
    gui::ImageLabel& addImageLabel(int x, int y, std::string_view fileName) const;
    /// One line in a box of a fixed size.
    gui::Label& addLabel(int x, int y, int width, int height) const;

    /// Puts a dot `distance` pixels outside a knob of the same parent wherever it points to one of `displayValues`.
    std::vector<HotspotButton*> addKnobHotspots(const gui::Knob& knob, const AbstractPluginParameter& parameter,
                                                int distance, std::span<const float> displayValues) const;

private:
    void place(gui::Control& control, int x, int y) const;
    template <typename T>
    T& addStyledButton(int x, int y, ButtonStyle style) const;

    GenericPluginInterface& window_;
    gui::Control& parent_;
    gui::Point origin_;
};

/// Gives a control the range, the default and the help text of a parameter.
void configureControl(gui::ValueControl& control, const AbstractPluginParameter& parameter);

/// Lets a control take the pointer and show in full, or disables and dims it.
void setAvailable(gui::Control& control, bool available, int dimmedOpacity = 128);

/// Gives a select button an entry for each value of a parameter.
void fillSelectButton(gui::SelectButton& button, const AbstractPluginParameter& parameter);

} // namespace lumaris
