/*
 * Draws filters as outlines with handles and turns pointer gestures into parameter edits. Drawing,
 * hit testing and dragging work on a sketch kept for each curve, not on the parameters, so a
 * dragged handle moves before the host has answered. A press finds the grip, selects its curves
 * and opens their edits, in that order; moves send values; the release closes the edits and
 * commits them.
 */
#include "window/filter/FilterController.h"

#include "framework/parameters/AbstractPluginParameter.h"
#include "gui/UserInterface.h"
#include "gui/text/Text.h"
#include "window/generic/GenericPluginInterface.h"

#include <cmath>
#include <complex>
#include <limits>

namespace lumaris {
namespace {

// Differences up to this size count as none: no edit is sent and no ghosts are drawn.
constexpr float epsilon = std::numeric_limits<float>::epsilon();
// Indexed by FilterSketch::Response, so the order must match that enum.
constexpr const char* responseNames[] = {"LP", "HP", "BP"};

// Drawing and hit testing share this rounding, so the sensitive area matches the visible image. A
// 15 by 15 image centred on (50.7, 20.2) starts at (43, 13).
gui::Point topLeftAround(gui::PointF centre, gui::Point size) {
    return {static_cast<int>(centre.x) - size.x / 2, static_cast<int>(centre.y) - size.y / 2};
}

// Tests the image's own pixel, so a transparent corner does not grab: an alpha of 64 misses, 65
// hits.
bool hitsHandle(const gui::Bitmap& image, gui::PointF centre, gui::Point point) {
    constexpr int faintestHit = 65;
    return image.getPixel(point - topLeftAround(centre, image.bounds().size())).a >= faintestHit;
}

void drawCentred(gui::Canvas& canvas, const gui::Bitmap& image, gui::PointF centre) {
    canvas.drawBitmap(image, topLeftAround(centre, image.bounds().size()));
}

/// Where `follower` goes when the whole figure is turned and scaled about `pivot` so that `from` lands on `to`.
gui::PointF turnedAlong(gui::PointF follower, gui::PointF pivot, gui::PointF from, gui::PointF to) {
    constexpr float shortestLever = 0.01f;
    // As complex numbers, lever(to) / lever(from) is the turn and the scale in one. With the pivot
    // at (0, 0), moving (1, 0) to (0, 2) takes a follower at (-1, 0) to (0, -2). A lever near zero
    // cannot be divided by, hence the separate case.
    const auto lever = [pivot](gui::PointF point) { return std::complex(point.x - pivot.x, point.y - pivot.y); };
    // Handles that start on top of each other have no angle to keep, so they part in opposite directions.
    const auto moved = std::abs(lever(from)) < shortestLever ? -lever(to) : lever(follower) * lever(to) / lever(from);
    return {pivot.x + moved.real(), pivot.y + moved.imag()};
}

// Takes 0 and 1 as the ends of the parameter's range. A display from 20 to 20480 spans 10 octaves.
float octavesIn(const AbstractPluginParameter& frequency) {
    return std::log2(frequency.toDisplayValue(1)) - std::log2(frequency.toDisplayValue(0));
}

int opacityOf(const FilterSketch& sketch) {
    return sketch.enabled ? gui::fullAlpha : gui::fullAlpha / 2;
}

} // namespace

// Without a pan parameter the shift is 0, which draws no ghosts; without an enabled parameter the
// filter counts as on. The response value is cast directly, so the parameter must number its
// options as the enum does.
FilterSketch FilterController::Parameters::read() const {
    return {.frequency = frequency.getValue(),
            .peak = peak.getValue(),
            .response = static_cast<FilterSketch::Response>(response.getValue()),
            .slope = static_cast<int>(slope.getValue()),
            .panOctaves = pan ? pan->getValue() : 0,
            .enabled = !enabled || enabled->getValue() != 0};
}

FilterController::FilterController(GenericPluginInterface& window) : FrequencyDisplay(window.ui()), window_(window) {
    setSize(300, 200);
}

// Defined here because the header only declares gui::Text, which the curves' unique_ptr must see
// in full to delete.
FilterController::~FilterController() = default;

void FilterController::addCurve(const Parameters& parameters) {
    if (std::ssize(curves_) >= maximumCurveCount)
        return;
    curves_.push_back({parameters, parameters.read(), ui().createText()});
    invalidate();
}

// A dragged curve is skipped because its parameters may still lag behind the pointer and would
// pull the handle back. Cycling starts no drag, so its new value reaches the sketch through here.
void FilterController::updateFromParameters() {
    for (int i = 0; i < std::ssize(curves_); ++i)
        if (!drag_ || !curves_[i].selected)
            showSketch(i, curves_[i].parameters.read());
}

void FilterController::showSketch(int curve, const FilterSketch& sketch) {
    if (std::exchange(curves_[curve].sketch, sketch) != sketch)
        invalidate();
}

void FilterController::propertyChanged(const void* property) {
    // Properties are recognised by address. One that affects the drawing has to be listed here for
    // a change to cause a repaint by this class.
    const void* const looks[] = {&lineColour,      &fillColour,       &selectedFillColour, &hoveredFillColour,
                                 &leftGhostColour, &rightGhostColour, &peakArea,           &hoveredCurve};
    if (std::ranges::count(looks, property) > 0)
        invalidate();
    FrequencyDisplay::propertyChanged(property);
}

// For 300 by 200 pixels, a margin of 8 and a peak area of 0.5, the width is 284 and the peak
// height 92. The margin comes off the height once, as only the top one lies within the peak area.
FilterCurve::Frame FilterController::frame() const {
    return {.width = width() - 2 * margin,
            .peakHeight = static_cast<int>(static_cast<float>(height()) * peakArea) - margin,
            .displayHeight = height(),
            .hasHandles = handleImages.normal.hasPixels()};
}

// In that frame, frequency 0.5 and peak 1 give (150, 8), and peak 0 gives y = 100. moveHandle does
// the reverse, so the two must change together.
gui::PointF FilterController::centreOf(const Curve& curve) const {
    const FilterCurve::Frame area = frame();
    const auto inset = static_cast<float>(margin);
    return {inset + static_cast<float>(area.width) * curve.sketch.frequency,
            inset + static_cast<float>(area.peakHeight) * (1 - curve.sketch.peak)};
}

gui::PointF FilterController::handleCentre(int curve) const {
    return centreOf(curves_[curve]);
}

gui::PointF FilterController::linkCentre() const {
    gui::PointF mean;
    for (const Curve& curve : curves_) {
        const gui::PointF centre = centreOf(curve);
        mean.x += centre.x / static_cast<float>(curves_.size());
        mean.y += centre.y / static_cast<float>(curves_.size());
    }
    return mean;
}

// With three curves and curve 2 hovered the order is 2, 0, 1; with none hovered it is 0, 1, 2.
std::vector<int> FilterController::stackingOrder() const {
    std::vector<int> order;
    for (int i = 0; i < std::ssize(curves_); ++i)
        order.insert(i == hoveredCurve ? order.begin() : order.end(), i);
    return order;
}

FilterController::Grip FilterController::gripAt(gui::Point point, gui::Modifiers modifiers) const {
    // Tested first because it is drawn last, above the other handles.
    if (hasMiddleHandle() && hitsHandle(middleHandleImages.normal, linkCentre(), point))
        return {.takesAll = true};

    const bool linked = modifiers.has(gui::Modifiers::alt);
    for (const int i : stackingOrder())
        if (hitsHandle(handleImages.normal, handleCentre(i), point))
            return {.curve = i, .takesAll = linked, .mirrored = linked && modifiers.has(gui::Modifiers::ctrl)};
    return {};
}

// An empty grip, with curve -1, deselects everything.
void FilterController::select(const Grip& grip) {
    for (int i = 0; i < std::ssize(curves_); ++i) {
        const bool selected = grip.takesAll || grip.curve == i;
        if (std::exchange(curves_[i].selected, selected) != selected)
            invalidate();
    }
}

void FilterController::mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) {
    // A second button may go down during a gesture; the edits still open must end before new ones
    // begin.
    endGesture();
    const Grip grip = gripAt(point, modifiers);
    select(grip);

    // Ctrl+Alt grips every curve and so drags them mirrored instead of cycling the response.
    const bool onOneHandle = grip.curve >= 0 && !grip.takesAll;
    if (onOneHandle && modifiers.has(gui::Modifiers::ctrl))
        cycle(curves_[grip.curve].parameters.response, 0);
    else if (onOneHandle && modifiers.has(gui::Modifiers::shift))
        cycle(curves_[grip.curve].parameters.slope, 1);
    else if (onOneHandle || grip.takesAll)
        beginDrag(grip, point);
    FrequencyDisplay::mouseDown(button, point, modifiers);
}

void FilterController::mouseMove(gui::Point point, gui::Modifiers modifiers) {
    if (drag_)
        continueDrag(point);
    else if (openEdits_.empty())
        select(gripAt(point, modifiers));
    FrequencyDisplay::mouseMove(point, modifiers);
}

void FilterController::mouseUp(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) {
    endGesture();
    FrequencyDisplay::mouseUp(button, point, modifiers);
}

void FilterController::mouseLeave() {
    // A drag may leave the control, and continueDrag still needs the selection.
    if (openEdits_.empty())
        select({});
    FrequencyDisplay::mouseLeave();
}

void FilterController::aboutToBeDeleted() {
    // Deletion in the middle of a gesture must not leave the host with a begin that has no end.
    endGesture();
}

void FilterController::beginEdit(const AbstractPluginParameter& parameter) {
    openEdits_.push_back(parameter.getIndex());
    window_.hostEdits().beginEdit(parameter.getIndex());
}

// Opens the edit but leaves it open; endGesture closes it on release.
void FilterController::cycle(const AbstractPluginParameter& parameter, int firstOption) {
    const float next = parameter.getValue() + 1;
    beginEdit(parameter);
    window_.hostEdits().performEdit(parameter.getIndex(),
                                    next > parameter.getMaximum() ? static_cast<float>(firstOption) : next);
}

void FilterController::beginDrag(const Grip& grip, gui::Point point) {
    // The link centre is stored because the handles' mean shifts as they move, while a mirrored
    // drag needs a fixed pivot.
    drag_ = Drag{grip, point, linkCentre()};
    for (Curve& curve : curves_) {
        if (!curve.selected)
            continue;
        curve.dragStart = centreOf(curve);
        beginEdit(curve.parameters.frequency);
        beginEdit(curve.parameters.peak);
    }
}

void FilterController::continueDrag(gui::Point point) {
    // Measured from the press, not from the last move. A handle grabbed 3 pixels off its centre
    // keeps that distance, and one stopped at the edge does not drift from the pointer when it
    // comes back.
    const gui::PointF offset = gui::toPointF(point - drag_->pressPoint);
    const auto followPointer = [&](Curve& curve) {
        moveHandle(curve, {curve.dragStart.x + offset.x, curve.dragStart.y + offset.y});
    };
    if (!drag_->grip.mirrored) {
        for (Curve& curve : curves_)
            if (curve.selected)
                followPointer(curve);
        return;
    }

    Curve& grabbed = curves_[drag_->grip.curve];
    // The grabbed curve goes first: the others follow where it really ended up after clamping, not
    // where the pointer is. Mirrored grips select every curve, so all have a start position and
    // open edits.
    followPointer(grabbed);
    for (Curve& curve : curves_)
        if (&curve != &grabbed)
            moveHandle(curve, turnedAlong(curve.dragStart, drag_->linkCentre, grabbed.dragStart, centreOf(grabbed)));
}

void FilterController::moveHandle(Curve& curve, gui::PointF centre) {
    const auto edit = [this](const AbstractPluginParameter& parameter, float& shown, float pixels, int range) {
        // With a width of 284 and a margin of 8, x = 150 gives 142 / 284 = 0.5. Positions outside
        // the range stop at its ends.
        const float value = std::clamp(pixels / static_cast<float>(range), 0.0f, 1.0f);
        // An axis that did not move sends nothing to the host.
        if (std::abs(value - shown) > epsilon) {
            shown = value;
            invalidate();
            window_.hostEdits().performEdit(parameter.getIndex(), value);
        }
    };
    const FilterCurve::Frame area = frame();
    edit(curve.parameters.frequency, curve.sketch.frequency, centre.x - static_cast<float>(margin), area.width);
    edit(curve.parameters.peak, curve.sketch.peak, static_cast<float>(area.peakHeight + margin) - centre.y,
         area.peakHeight);
}

void FilterController::endGesture() {
    // Makes a repeated call harmless and avoids a commit when no edit was begun.
    if (openEdits_.empty())
        return;
    drag_.reset();
    // The list is emptied before the host is called, and the commit waits for the last end, so a
    // drag of several curves is committed once.
    for (const int parameterIndex : std::exchange(openEdits_, {}))
        window_.hostEdits().endEdit(parameterIndex);
    window_.commitEdit();
}

void FilterController::draw(gui::Canvas& canvas) {
    FrequencyDisplay::draw(canvas);
    // Backwards, so that the first curve's outline lies on top. Handles come after all outlines
    // and are never covered by a fill.
    for (auto curve = curves_.rbegin(); curve != curves_.rend(); ++curve)
        drawOutline(canvas, *curve);
    if (!handleImages.normal.hasPixels())
        return;

    if (hasMiddleHandle())
        for (const Curve& curve : curves_)
            canvas.drawLine(linkCentre(), centreOf(curve), lineColour, 1);
    const std::vector<int> order = stackingOrder();
    // From the bottom up, the reverse of the order in which gripAt looks, so the handle seen on
    // top is the one taken.
    for (auto index = order.rbegin(); index != order.rend(); ++index)
        drawHandle(canvas, curves_[*index]);
    if (hasMiddleHandle()) {
        const bool allSelected = std::ranges::all_of(curves_, &Curve::selected);
        drawCentred(canvas, allSelected ? middleHandleImages.selected : middleHandleImages.normal, linkCentre());
    }
}

void FilterController::drawOutline(gui::Canvas& canvas, const Curve& curve) const {
    // Restores the canvas's alpha on leaving, so that a faded filter does not fade the next.
    const gui::Canvas::SavedState saved(canvas);
    canvas.alpha = gui::scaleByLevel(canvas.alpha, opacityOf(curve.sketch));
    const auto drawShifted = [&](float shift, gui::Colour line, gui::Colour fill) {
        const FilterCurve outline(curve.sketch, frame(), centreOf(curve).x + shift);
        canvas.drawCurve(outline, {outline.left(), margin, outline.right(), height()}, {outline.left(), 0}, line,
                         gui::colours::transparent, fill);
    };

    if (std::abs(curve.sketch.panOctaves) > epsilon) {
        // With 284 pixels for 10 octaves, a pan of 0.5 moves the ghosts 14.2 pixels to either
        // side. They are drawn first and lie beneath the main outline.
        const float pixelsPerOctave = static_cast<float>(frame().width) / octavesIn(curve.parameters.frequency);
        drawShifted(-curve.sketch.panOctaves * pixelsPerOctave, leftGhostColour, gui::colours::transparent);
        drawShifted(curve.sketch.panOctaves * pixelsPerOctave, rightGhostColour, gui::colours::transparent);
    }
    const gui::Colour usualFill = curve.selected ? selectedFillColour : fillColour;
    drawShifted(0, lineColour, isSingledOut(curve) ? hoveredFillColour.get() : usualFill);
}

void FilterController::drawHandle(gui::Canvas& canvas, const Curve& curve) const {
    // The number comes from the curve's address, as in isSingledOut, so the argument must be an
    // element of curves_ and not a copy. Several curves are labelled 1, 2 and so on; a single one
    // shows its response.
    const auto number = &curve - curves_.data() + 1;
    curve.label->text =
        hasMiddleHandle() ? std::to_string(number) : responseNames[static_cast<std::size_t>(curve.sketch.response)];
    const HandleImages& images = isSingledOut(curve) ? hoveredHandleImages : handleImages;
    drawCentred(canvas, curve.selected ? images.selected : images.normal, centreOf(curve));
    drawCentred(canvas, curve.label->getBitmap(), centreOf(curve));
}

} // namespace lumaris
