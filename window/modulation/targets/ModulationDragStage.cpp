/*
 * Shows a source being dragged as a line with a marker at each end, and turns a successful drop
 * into a matrix slot. During the drag, target events move the line's end and animation ticks move
 * its start. On closing, a filled slot starts the arrival animation, which draws the broken line
 * and hides the stage when finished; in other cases the base class closes the stage.
 */
#include "window/modulation/targets/ModulationDragStage.h"

#include "gui/animation/ValueAnimation.h"
#include "window/modulation/slots/AbstractSlotController.h"
#include "window/modulation/slots/SlotInterface.h"

namespace lumaris {

namespace {

constexpr char hoverOnlyMessage[] = "You can only hover over this item, not drag a source to it. Instead, drag the "
                                    "source to a target knob to create a modulation connection.";

constexpr float lineWidth = 3;
constexpr float finalArrival = 3;
constexpr int arrivalMs = 500;

// A share of 0 gives `from` and 1 gives `to`; from (10, 20) to (30, 60), a share of 0.5 gives (20,
// 40).
gui::Point between(gui::Point from, gui::Point to, float share) {
    return from + gui::Point{gui::interpolate(0, to.x - from.x, share), gui::interpolate(0, to.y - from.y, share)};
}

void drawSegment(gui::Canvas& canvas, gui::Point from, gui::Point to) {
    canvas.drawLine(gui::toPointF(from), gui::toPointF(to), gui::colours::white, lineWidth);
}

} // namespace

ModulationDragStage::ModulationDragStage(AbstractSlotController& slotController)
    : DragStage(slotController.window().ui(), slotController.window().dragManager()), slotController_(slotController),
      marker_(slotController.window().styles().image(SharedImage::dragDot)) {
    animator = &slotController.window().animator();
}

void ModulationDragStage::startDrag(gui::Control& source, std::unique_ptr<gui::DragObject> object) {
    // Both ends begin at the source, so the line has no length until the pointer's first event.
    lineStart_ = lineEnd_ = source.getCenterInRoot();
    animator.get()->add(*this, *this);
    DragStage::startDrag(source, std::move(object));
}

bool ModulationDragStage::targetEvent(TargetEvent event, gui::Point point) {
    // Comes first, so that `currentTarget` is up to date below.
    DragStage::targetEvent(event, point);
    if (event == TargetEvent::dropped)
        return currentTarget() >= 0;

    // Over a real drop target the line ends at the centre of its cut-out; elsewhere it follows the
    // pointer.
    const bool snaps = event != TargetEvent::left && isDropTarget(currentTarget());
    moveLine(lineStart_, snaps ? getCutOutCenter(currentTarget()) : point);
    return false;
}

/// The source's button moves when the drag scrolls its strip.
void ModulationDragStage::animate() {
    if (source())
        moveLine(source()->getCenterInRoot(), lineEnd_);
}

// Repaints the old and the new area together, so no trace of the old line stays behind. An
// unchanged line costs no repaint, which matters as each animation tick comes through here.
void ModulationDragStage::moveLine(gui::Point start, gui::Point end) {
    if (start == lineStart_ && end == lineEnd_)
        return;
    const gui::Rect before = lineBounds();
    lineStart_ = start;
    lineEnd_ = end;
    invalidate(unite(before, lineBounds()));
}

gui::Rect ModulationDragStage::lineBounds() const {
    const auto pixelAt = [](gui::Point point) { return gui::Rect::fromSize(point.x, point.y, 1, 1); };
    // Negative shrinking grows the area by half a marker. Ends at (10, 10) and (50, 30) with a 12
    // by 12 marker give 4 to 57 across and 4 to 37 down.
    return unite(pixelAt(lineStart_), pixelAt(lineEnd_)).shrunk(-marker_.width() / 2, -marker_.height() / 2);
}

void ModulationDragStage::close() {
    // The stage can be deleted while `fillSlot` runs, so after a failure no member may be touched
    // unless this still holds.
    const gui::Weak self(this);
    if (outcome() == Outcome::dropped && fillSlot()) {
        auto& arrival = animator.get()->start<gui::ValueAnimation<float>>(*this, arrival_, arrival_, finalArrival);
        arrival.duration = arrivalMs;
        arrival.finishedEvent.add([this] { hide(); });
    } else if (self) {
        DragStage::close();
    }
}

/// When it fails it has told the user why, and the stage may be gone.
bool ModulationDragStage::fillSlot() {
    ModulationMatrixPluginInterface& window = slotController_.window();
    const gui::Control* control = cutOut(currentTarget());
    // Without a control, or with one that is no modulation target, this is negative and the drop
    // is refused.
    const int target = control ? window.targetOf(*control) : -1;
    if (target < 0) {
        ui().showMessage(hoverOnlyMessage, gui::MessageButtons::ok);
        return false;
    }

    // The cast relies on `startDrag` having been given a `ModulationDragObject`.
    const int slot = slotController_.addSlot(static_cast<const ModulationDragObject&>(dragObject()).source, target);
    if (slot < 0)
        return false;
    // From here on `draw` shows the broken line instead of the whole one.
    newSlot_ = slot;
    window.commitEdit();
    return true;
}

void ModulationDragStage::draw(gui::Canvas& canvas) {
    DragStage::draw(canvas);
    if (outcome() == Outcome::abandoned)
        return;
    if (newSlot_ < 0)
        drawSegment(canvas, lineStart_, lineEnd_);
    else
        drawBrokenLine(canvas);
    drawMarker(canvas, lineStart_);
    drawMarker(canvas, lineEnd_);
}

void ModulationDragStage::drawBrokenLine(gui::Canvas& canvas) const {
    const SlotInterface* panel = slotController_.getSlotInterface(newSlot_);
    if (!panel)
        return;
    const gui::Control* sourceControl = panel->control(SlotInterface::Role::source);
    const gui::Control* targetControl = panel->control(SlotInterface::Role::target);
    // If either control is missing, both halves run to the centre of the panel.
    if (!sourceControl || !targetControl)
        sourceControl = targetControl = panel;

    const gui::Point middle = between(lineStart_, lineEnd_, 0.5f);
    // At 0 both inner ends are in the middle and the line looks whole; at 0.5 they are half way to
    // the panel; from 1 to 3 the cap holds them there.
    const float share = std::min(arrival_, 1.0f);
    const gui::Point sourceSide = between(middle, sourceControl->getCenterInRoot(), share);
    const gui::Point targetSide = between(middle, targetControl->getCenterInRoot(), share);
    drawSegment(canvas, lineStart_, sourceSide);
    drawSegment(canvas, targetSide, lineEnd_);
    drawMarker(canvas, sourceSide);
    // Halves that meet in one point need a single marker.
    if (targetSide != sourceSide)
        drawMarker(canvas, targetSide);
}

void ModulationDragStage::drawMarker(gui::Canvas& canvas, gui::Point centre) const {
    canvas.drawBitmap(marker_, centre - marker_.bounds().centre());
}

} // namespace lumaris
