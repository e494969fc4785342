/*
 * Lays out the handles of an envelope and draws the curve through them. `updateLayout` walks from
 * delay through attack, decay, sustain and hold to release, handing each stage the dot where the
 * one before ended, and stores the curves and columns that `draw` uses. A changed handle value
 * repeats the walk, so a longer early stage pushes the later ones to the right. Dots are passed
 * around by their top left corner, and `dotCentre_` is added wherever the curve needs their
 * middle.
 */
#include "window/sources/EGController.h"

#include "framework/modulation/ModulationTargetParameter.h"
#include "window/generic/GenericPluginInterface.h"

namespace lumaris {
namespace {

constexpr int trackLength = 100;
constexpr int shortestSlope = 8;
constexpr int sustainLength = 40;
constexpr int spaceAfterRelease = 30;
/// A slope starts at this many times its average steepness and arrives flat, like an exponential stage.
constexpr float initialSteepness = 2;

constexpr int labelPoints = 7;
constexpr int labelColumnWidth = 6;

std::unique_ptr<gui::Text> makeLabel(gui::UserInterface& ui, const char* text) {
    auto label = ui.createText();
    label->size = labelPoints;
    label->text = text;
    return label;
}

} // namespace

EGController::EGController(GenericPluginInterface& window)
    : Control(window.ui()), window_(window),
      dotSize_(window.styles().envelopeDot(SwitchStyle::horizontal).handle.width()), dotCentre_{dotSize_ / 2,
                                                                                                dotSize_ / 2},
      topLabel_(makeLabel(ui(), "1")), bottomLabel_(makeLabel(ui(), "0")) {
    for (gui::Switch*& dot : handles_) {
        // A handle's place in the array is its stage, so the array must follow the order of
        // `Stage`. Only the sustain handle moves up and down.
        const bool isLevel = static_cast<Stage>(&dot - handles_.data()) == Stage::sustain;
        dot = &add<gui::Switch>(ui(),
                                window.styles().envelopeDot(isLevel ? SwitchStyle::vertical : SwitchStyle::horizontal));
        dot->animator = &window.animator();
        dot->autoSize = false;
        dot->valueChangedEvent.add([this] { updateLayout(); });
        window.attachValueDisplay(*dot);
    }
}

void EGController::bindHandle(Stage stage, const ModulationTargetParameter& parameter) {
    window_.bindControl(parameter, handle(stage), parameter.target());
}

void EGController::updateLayout() {
    const Lock lock(*this);
    // Shrunk by less than the margin so that the centres of the dots, not their edges, reach the
    // border of the plot. With a margin of 10 and a dot of 8, the area starts at 6 and the first
    // centre lies at 10.
    const gui::Rect area = localRect().shrunk(margin - dotCentre_.x);
    const int floorY = area.bottom - dotSize_;

    gui::Point dot = placeFlatStage(Stage::delay, {area.left, floorY});
    dot = placeSlope(attack_, Stage::attack, dot, area.top);

    gui::Switch& sustain = handle(Stage::sustain);
    // The track needs its height before its handle position can tell where the decay ends. Its own
    // place has to wait until the decay has been laid out.
    sustain.setSize(dotSize_, area.height());
    dot = placeSlope(decay_, Stage::decay, dot, area.top + sustain.handlePosition().y);
    // Puts the sustain dot halfway along the level stretch, 20 pixels after the decay's dot.
    sustain.setPosition(dot.x + sustainLength / 2, area.top);
    dot.x += sustainLength;
    sustainEndX_ = dot.x + dotCentre_.x;

    dot = placeFlatStage(Stage::hold, dot);
    dot = placeSlope(release_, Stage::release, dot, floorY);
    // Replaces the start that `placeSlope` has just set, so it must come after it. The decay is
    // then drawn as far as the sustain dot, and the release takes over from there, hold included.
    release_.left = sustain.left() + dotCentre_.x;
    releaseEndX_ = dot.x + dotCentre_.x;
    contentWidth_ = dot.x + spaceAfterRelease;
    invalidate();
}

gui::Point EGController::placeFlatStage(Stage stage, gui::Point start) {
    handle(stage).setRect(start.x, start.y, trackLength, dotSize_);
    return start + handle(stage).handlePosition();
}

gui::Point EGController::placeSlope(Piece& piece, Stage stage, gui::Point start, int endY) {
    // The track begins 8 pixels after the previous dot, so a stage at its minimum still shows a
    // slope and the division below has a width to divide by.
    const gui::Point end = placeFlatStage(stage, {start.x + shortestSlope, endY});
    const gui::PointF from = gui::toPointF(start + dotCentre_);
    const gui::PointF to = gui::toPointF(end + dotCentre_);
    // The differences in y are reversed because y grows downwards. An attack from (10, 100) to
    // (50, 20) starts with a slope of 2 * 80 / 40 = 4, and a falling stage gets a negative one.
    piece.curve.set(from.x, from.y, initialSteepness * (from.y - to.y) / (to.x - from.x), to.x, to.y);
    piece.left = start.x + dotCentre_.x;
    return end;
}

void EGController::propertyChanged(const void* property) {
    if (property == &margin || property == &lineColour || property == &fillColour || property == &gridColour)
        invalidate();
    Control::propertyChanged(property);
}

void EGController::draw(gui::Canvas& canvas) {
    const gui::Rect plot = localRect().shrunk(margin);
    drawGrid(canvas, plot);

    // Each piece is confined to its own columns and stops where the next one starts.
    const auto drawPiece = [&](const gui::Curve& curve, int fromX, int toX) {
        const gui::Rect columns{fromX, plot.top, toX, plot.bottom};
        canvas.drawCurve(curve, columns, columns.topLeft(), lineColour, gui::colours::transparent, fillColour);
    };
    drawPiece(attack_.curve, attack_.left - 1, decay_.left);
    drawPiece(decay_.curve, decay_.left, release_.left);
    drawPiece(release_.curve, release_.left, releaseEndX_);
}

void EGController::drawGrid(gui::Canvas& canvas, gui::Rect plot) {
    // Leaves room for the labels to the right of the axis: with the plot ending at 200, the axis
    // is at 193 and columns 194 to 199 remain.
    const int axisX = plot.right - labelColumnWidth - 1;
    const int baselineY = plot.bottom - 1;
    for (const int x : {plot.left, sustainEndX_, axisX})
        canvas.drawVerticalLine(x, plot.top, plot.bottom, gridColour);
    canvas.drawHorizontalLine(plot.left, baselineY, axisX + 1, gridColour);

    drawLevelLabel(canvas, *topLabel_, axisX, plot.top);
    drawLevelLabel(canvas, *bottomLabel_, axisX, baselineY);
}

void EGController::drawLevelLabel(gui::Canvas& canvas, gui::Text& label, int left, int centreY) const {
    // Set at each drawing, so a new grid colour needs no more than a repaint.
    label.colour = gridColour.get();
    // The label is centred across its column and the margin beside it. With a margin of 10 and a
    // label 4 wide, 12 pixels are spare and it starts 6 to the right of the axis.
    const int spare = labelColumnWidth + margin - label.getWidth();
    canvas.drawText(label, {left + spare / 2, centreY - label.getHeight() / 2});
}

} // namespace lumaris
