#pragma once

#include "gui/drawing/Cubic.h"
#include "gui/text/Text.h"
#include "gui/widgets/values/Switch.h"

#include <array>
#include <memory>

namespace lumaris {

class GenericPluginInterface;
class ModulationTargetParameter;

/// Draws the shape of an envelope and lets the user shape it by six dots. Each dot is the handle of a slider whose
/// track starts where the stage before it ends, so moving one moves the rest of the shape along. GUI thread only.
class EGController final : public gui::Control {
public:
    enum class Stage { delay, attack, decay, sustain, hold, release, count };

    explicit EGController(GenericPluginInterface& window);

    Property<int> margin{this, 0}; ///< Around the area that the centres of the dots move in.
    Property<gui::Colour> lineColour{this, gui::colours::white};
    Property<gui::Colour> fillColour{this, gui::colours::transparent};
    Property<gui::Colour> gridColour{this, gui::colours::white.withAlpha(128)};

    void bindHandle(Stage stage, const ModulationTargetParameter& parameter);
    gui::Switch& handle(Stage stage) const { return *handles_[static_cast<std::size_t>(stage)]; }

    /// Places the dots and fits the curves. The owner calls it after the parameters or the size have changed.
    void updateLayout();
    /// The width that the shape needs.
    int contentWidth() const { return contentWidth_; }

private:
    /// A sloping stage. It is drawn from `left` up to the next piece, flat wherever it does not slope.
    struct Piece {
        gui::CubicSegment curve;
        int left = 0;
    };

    /// These work in the top-left corners of dots, and answer the dot that ends the stage.
    gui::Point placeFlatStage(Stage stage, gui::Point start);
    gui::Point placeSlope(Piece& piece, Stage stage, gui::Point start, int endY);

    void drawGrid(gui::Canvas& canvas, gui::Rect plot);
    void drawLevelLabel(gui::Canvas& canvas, gui::Text& label, int left, int centreY) const;

    void propertyChanged(const void* property) override;
    void draw(gui::Canvas& canvas) override;

    GenericPluginInterface& window_;
    const int dotSize_;
    const gui::Point dotCentre_;
    std::array<gui::Switch*, static_cast<std::size_t>(Stage::count)> handles_{};
    std::unique_ptr<gui::Text> topLabel_;
    std::unique_ptr<gui::Text> bottomLabel_;

    Piece attack_;
    Piece decay_;
    Piece release_;
    int sustainEndX_ = 0;
    int releaseEndX_ = 0;
    int contentWidth_ = 0;
};

} // namespace lumaris
