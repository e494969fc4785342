#pragma once

#include "gui/widgets/buttons/Button.h"
#include "gui/widgets/labels/ImageLabel.h"
#include "window/midilearn/AbstractMidiLearnController.h"
#include "window/midilearn/ControllerLabel.h"
#include "window/midilearn/ParameterGhostControl.h"
#include "window/style/StyleNames.h"

#include <optional>

namespace lumaris {

class GenericPluginInterface;

/// The veil that covers the window during MIDI learn. Above it stand its targets, the controls that were bound to a
/// parameter when it was made, and its ghosts. A click selects one of them, and the next controller to move is bound to
/// its parameter. Cut-outs added later are not targets, and go on working as usual.
class MidiLearnController : public AbstractMidiLearnController {
public:
    MidiLearnController(GenericPluginInterface& window, ButtonStyle closeButtonStyle, ButtonStyle clearButtonStyle,
                        std::string_view labelImageName, std::string_view barImageName);

    /// From the top right corner of the bar, inwards.
    Property<gui::Point> closeButtonOffset{this, {}};
    Property<std::string> idleText{this, "Click a control to activate it for MIDI Learn mode"};
    /// Followed by the name of the selected parameter.
    Property<std::string> learnText{this, "Move a slider/knob on your MIDI controller to associate it to: "};

    gui::ImageLabel& bar() const { return bar_; }
    gui::Button& closeButton() const { return closeButton_; }
    gui::Button& clearButton() const { return clearButton_; }
    ControllerLabel& label() { return label_; }

    void addGhost(std::unique_ptr<ParameterGhostControl> ghost);
    const std::vector<std::unique_ptr<ParameterGhostControl>>& ghosts() const { return ghosts_; }

    void refresh() override;
    void controllerMapChanged() override;
    void midiReceived() override;

    int alphaAt(gui::Point point) const override;

protected:
    void propertyChanged(const void* property) override;
    void componentDeleted(gui::Component& component) override;
    void draw(gui::Canvas& canvas) override;
    void mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) override;

private:
    /// A target or a ghost, by its place among its kind. Target i is cut-out i.
    struct Item {
        enum class Kind { target, ghost };

        Kind kind;
        int index;
    };

    /// Where an item is seen, and where its label points.
    struct Appearance {
        gui::Rect bounds;
        gui::Point anchor;
    };

    void addTargets();
    std::optional<Item> itemAt(gui::Point point) const;
    gui::Control* controlOf(Item item) const;
    int parameterOf(Item item) const;
    int controllerOf(Item item) const;
    std::optional<Appearance> appearanceOf(Item item) const;

    void select(std::optional<Item> item);
    bool refreshAssignment();
    void clearAssignment();
    void updateBarText();
    void placeCloseButton();

    void drawLabel(gui::Canvas& canvas, Item item);
    /// Returns whether its label offers the clear button.
    bool drawSelection(gui::Canvas& canvas, Item item);

    GenericPluginInterface& window_;
    gui::ImageLabel& bar_;
    gui::Button& closeButton_;
    gui::Button& clearButton_;
    ControllerLabel label_;

    std::vector<gui::Weak<gui::ValueControl>> targets_;
    std::vector<std::unique_ptr<ParameterGhostControl>> ghosts_;
    std::optional<Item> selection_;
    int selectedController_ = -1;
};

} // namespace lumaris
