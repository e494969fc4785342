/*
 * Takes over a press from the source control and runs it as a drag until the release or the
 * source's death. `startDrag` turns the manager's targets into cut-outs; `mouseMove` finds the one
 * under the pointer, and `targetEvent` tells it of entering and leaving. `endDrag` settles the
 * outcome, notifies the targets and closes the stage. The mouse handlers act only while `outcome_`
 * is `dragging`.
 */
#include "gui/overlays/DragStage.h"

#include "gui/Timer.h"
#include "gui/UserInterface.h"

namespace lumaris::gui {

DragStage::DragStage(UserInterface& ui, DragManager& manager)
    : Overlay(ui), manager_(manager), hoverTimer_(ui.createTimer()) {
    hoverTimer_->interval = restDelayMs;
    hoverTimer_->tickEvent.add([this] { hoverTimerTick(); });
}

DragStage::~DragStage() = default;

void DragStage::startDrag(Control& source, std::unique_ptr<DragObject> object) {
    source_ = &source;
    object_ = std::move(object);
    link(source);
    collectTargets();
    hitThreshold = 0; // Takes the pointer from the very start of the fade-in.
    show();
    takePointerFromSource();
}

void DragStage::collectTargets() {
    for (const DragManager::Registration& each : manager_.registrations()) {
        // A handler of `started` below may delete a target further on in the list.
        if (!each.target)
            continue;
        addCutOut(*each.target);
        // `roles_` must stay parallel to the cut-outs, because `isDropTarget` looks a role up by
        // cut-out index.
        roles_.push_back(each.role);
        each.target->dragTargetEvent(DragNotice::started, {});
    }
}

/// Ends the source's press without a click, and continues it as a press on the stage.
void DragStage::takePointerFromSource() {
    constexpr Point outsideSource{-1, -1};
    const MouseButton button = ui().heldButton().value_or(MouseButton::left);
    if (source_)
        source_->dispatchMouseUp(button, outsideSource, {});
    dispatchMouseDown(button, {}, {});
}

bool DragStage::isDropTarget(int index) const {
    return index >= 0 && index < std::ssize(roles_) &&
           roles_[static_cast<std::size_t>(index)] == DragManager::Role::dropTarget;
}

void DragStage::mouseMove(Point point, Modifiers) {
    if (outcome_ != Outcome::dragging)
        return;
    const int target = getCutOutAt(point);
    if (target == currentTarget()) {
        targetEvent(TargetEvent::moved, point);
        return;
    }

    // `left` must go out while `currentTarget_` still names the old target, and `entered` once it
    // names the new one, because `targetEvent` looks the target up there. A target that has died
    // counts as -1 and gets no `left`.
    if (currentTarget() >= 0)
        targetEvent(TargetEvent::left, point);
    currentTarget_ = target;
    if (target >= 0)
        targetEvent(TargetEvent::entered, point);
}

bool DragStage::targetEvent(TargetEvent event, Point point) {
    Control* target = cutOut(currentTarget_);
    // `dropped` is refused here, so a stage accepts drops only if a subclass overrides this.
    if (!target || (event != TargetEvent::entered && event != TargetEvent::left))
        return false;

    invalidate(target->localRect().translated(target->offsetInRoot()));
    if (event == TargetEvent::entered) {
        hoverTimer_->restart();
        target->dragTargetEvent(DragNotice::entered, point);
    } else {
        hoverTimer_->running = false;
        target->dragTargetEvent(DragNotice::left, point);
    }
    return false;
}

void DragStage::hoverTimerTick() {
    // Limits the notice to one per entry. Moves within the target do not restart the timer, so the
    // delay counts from entering, not from standing still.
    hoverTimer_->running = false;
    if (Control* target = cutOut(currentTarget_))
        target->dragTargetEvent(DragNotice::rested, {});
}

void DragStage::mouseUp(MouseButton, Point, Modifiers) {
    if (outcome_ == Outcome::dragging)
        endDrag(targetEvent(TargetEvent::dropped, {}) ? Outcome::dropped : Outcome::abandoned);
}

void DragStage::componentDeleted(Component& component) {
    if (&component == source_ && outcome_ == Outcome::dragging)
        endDrag(Outcome::abandoned);
}

void DragStage::endDrag(Outcome result) {
    // Set before the notices go out, so that a release or the source's death during them cannot
    // end the drag again.
    outcome_ = result;
    hoverTimer_->running = false;
    hitThreshold = fullAlpha; // While it lingers to show the drop, clicks reach the window below.
    // Asks the manager afresh, so targets added during the drag are told too.
    for (const DragManager::Registration& each : manager_.registrations())
        if (each.target)
            each.target->dragTargetEvent(DragNotice::ended, {});
    close();
}

DrawState DragStage::getCutOutState(int index) const {
    return index == currentTarget_ ? DrawState::currentTarget : DrawState::cutOut;
}

} // namespace lumaris::gui
