/*
 * Carries pointer and wheel movement to the parameters in the slots. The mouse handlers move
 * `dragState_` between idle, pressed and dragging; while dragging, `dragTo` has each slot's mapper
 * turn pixels into a delta for `editButton`. `applyEdit` takes such deltas, and `movePosition`
 * adds them to the slot's integer position and sends the resulting plain value to the window. A
 * gesture opened by `beginDrag` has to be closed by `endDrag`, which also commits the undo step.
 */
#include "window/sections/ParameterButton.h"

#include "framework/parameters/AbstractPluginParameter.h"
#include "gui/widgets/values/ModifierActions.h"
#include "window/generic/GenericPluginInterface.h"

#include <algorithm>
#include <cstdlib>

namespace lumaris {
namespace {

using gui::EditKind;
using gui::ModifierActions;

// Continuous parameters are edited in whole positions over their normalised range, so 0.25 becomes
// position 16384.
constexpr int continuousPositions = 0x10000;
constexpr int clickTolerancePixels = 4;

bool isContinuous(const AbstractPluginParameter& parameter) {
    return parameter.getKind() == AbstractPluginParameter::Kind::continuous;
}

} // namespace

void ParameterButton::Slot::refreshDragValue() {
    position = static_cast<int>(isContinuous(*parameter) ? parameter->getNormalizedValue() * continuousPositions
                                                         : parameter->getValue());
}

int ParameterButton::Slot::clamped(int unclamped) const {
    return std::clamp(unclamped, minimum, maximum);
}

// The position is clamped first because it may lie beyond the range. For a continuous parameter,
// 32768 becomes 0.5 and is then denormalised; for an indexed one the position is already the
// value.
float ParameterButton::Slot::plainValue() const {
    const auto shown = static_cast<float>(clamped(position));
    return isContinuous(*parameter) ? parameter->denormalize(shown / continuousPositions) : shown;
}

ParameterButton::ParameterButton(GenericPluginInterface& window, const Style& style)
    : Button(window.ui(), style), window_(window) {
    holdMode = true;
}

void ParameterButton::setParameter(int slot, const AbstractPluginParameter& parameter) {
    // The gesture has to end while the slot still holds the old parameter, or its end would be
    // sent for the new one.
    endDrag();
    Slot& filled = slots_[slot];
    filled.parameter = &parameter;
    filled.minimum = isContinuous(parameter) ? 0 : static_cast<int>(parameter.getMinimum());
    filled.maximum = isContinuous(parameter) ? continuousPositions : static_cast<int>(parameter.getMaximum());
    // This counts the steps between positions, not the positions: options 0 to 4 give 4.
    filled.mapper.steps = filled.maximum - filled.minimum;
}

float ParameterButton::getDisplayValue(int slot) const {
    return isEditing(slot) ? slots_[slot].plainValue() : parameter(slot)->getValue();
}

void ParameterButton::parameterChanged(int index) {
    const auto isAffected = [index](const Slot& slot) {
        return slot.parameter && (index < 0 || slot.parameter->getIndex() == index);
    };
    // Changes that arrive during a drag are ignored, since the slot's own position is what is
    // shown then.
    if (!isDragging() && std::ranges::any_of(slots_, isAffected))
        valuesChanged();
}

void ParameterButton::clickAction(gui::MouseButton /*button*/, gui::Modifiers modifiers) {
    if (gui::actionsOf(modifiers).reset && !window_.midiLearn)
        resetAsOneUndoStep();
}

// Each parameter gets its own gesture, but the single commit at the end makes them one undo step.
void ParameterButton::resetAsOneUndoStep() {
    resetToDefaults();
    window_.commitEdit();
}

void ParameterButton::resetToDefaults() {
    for (const Slot& slot : slots_)
        if (slot.parameter)
            resetParameter(*slot.parameter);
}

void ParameterButton::resetParameter(const AbstractPluginParameter& parameter) {
    for (const EditKind kind : {EditKind::begin, EditKind::change, EditKind::end})
        window_.editParameter(kind, parameter.getIndex(), parameter.getDefaultValue());
}

int ParameterButton::applyEdit(EditKind kind, int slot, int delta, gui::EditFlags flags) {
    Slot& edited = slots_[slot];
    if (!edited.parameter)
        return 0;
    // A wheel step comes without a begin.
    if (kind == EditKind::begin || !isEditing(slot)) {
        edited.refreshDragValue();
        // Kept so that a drag locked to the other axis can put this slot back where it began.
        edited.startPosition = edited.position;
    }
    if (kind == EditKind::change)
        return movePosition(edited, delta, flags);
    window_.editParameter(kind, edited.parameter->getIndex());
    return 0;
}

// With a range of 0 to 10 and a position of 8, a delta of 5 stores 13 but sends 10. Given
// `clampDrag` and `fromValue`, a following delta of -1 starts from 10 and sends 9 at once;
// otherwise it goes from 13 to 12, which still clamps to 10, and sends nothing.
int ParameterButton::movePosition(Slot& slot, int delta, gui::EditFlags flags) {
    const int before = slot.clamped(slot.position);
    const int base = clampDrag && flags.fromValue ? before : slot.position;
    const int target = flags.heldBack ? slot.startPosition : base + delta;
    const int after = slot.clamped(target);
    // A query stores and sends nothing and only learns how far the edit would go.
    if (!flags.queryOnly) {
        slot.position = target;
        if (after != before) {
            valuesChanged();
            window_.editParameter(EditKind::change, slot.parameter->getIndex(), slot.plainValue());
        }
    }
    // In the example above the first move answers 2 with `clampDrag`, the distance really covered,
    // and the full 5 without it.
    return std::abs(clampDrag ? after - before : delta);
}

void ParameterButton::updateAlternatePair(gui::Modifiers modifiers) {
    linkedEditing = modifiers.has(ModifierActions::linkKey);
    const int wantedPair = modifiers.has(ModifierActions::resetKey) ? alternateOffset : 0;
    // Pressing or letting go of the reset key in mid-drag closes one gesture and opens another for
    // the newly active pair. Nothing is committed in between, so the whole drag remains one undo
    // step.
    if (std::exchange(activePair_, wantedPair) != wantedPair && isDragging()) {
        endGesture();
        beginDrag();
    }
}

void ParameterButton::beginDrag() {
    dragState_ = DragState::dragging;
    for (const int slot : {activePair_ + horizontalSlot, activePair_ + verticalSlot}) {
        mapper(slot).restart();
        editButton(EditKind::begin, slot);
    }
}

// The locked axis is chosen by the distance from the press, while the movement is counted from the
// last point. With (10, -4) since the press, a locked drag moves the horizontal slot and returns
// the vertical one to its start. Equal distances favour the vertical slot.
void ParameterButton::dragTo(gui::Point point, bool oneAxis) {
    const auto dragSlot = [this](int slot, int pixels, bool heldBack) {
        editButton(EditKind::change, slot, mapper(slot).mapDrag(pixels, {}), {.heldBack = heldBack});
    };
    const gui::Point sincePress = point - pressPoint_;
    const bool mostlySideways = std::abs(sincePress.x) > std::abs(sincePress.y);
    const gui::Point moved = point - std::exchange(lastPoint_, point);
    dragSlot(activePair_ + horizontalSlot, moved.x, oneAxis && !mostlySideways);
    dragSlot(activePair_ + verticalSlot, -moved.y, oneAxis && mostlySideways);
}

// May be called in each state: a mere press just becomes idle, and only a real drag ends a gesture
// and commits.
void ParameterButton::endDrag() {
    if (std::exchange(dragState_, DragState::idle) == DragState::dragging) {
        endGesture();
        window_.commitEdit();
    }
}

void ParameterButton::aboutToBeDeleted() {
    // The open gesture has to be closed while the button can still send edits.
    endDrag();
    Button::aboutToBeDeleted();
}

void ParameterButton::mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) {
    Button::mouseDown(button, point, modifiers);
    if (button != gui::MouseButton::left)
        return;
    pressPoint_ = lastPoint_ = point;
    dragState_ = DragState::pressed;
    updateAlternatePair(modifiers);
    if (clickEnabled || window_.midiLearn)
        return;

    // With an alternate pair the reset key selects that pair for dragging, so a press must not
    // reset anything yet.
    const bool hasAlternatePair =
        parameter(alternateOffset + horizontalSlot) || parameter(alternateOffset + verticalSlot);
    if (gui::actionsOf(modifiers).reset && !hasAlternatePair) {
        // Idle already, so that the release does not count as a click and reset a second time.
        dragState_ = DragState::idle;
        resetAsOneUndoStep();
    } else {
        beginDrag();
    }
}

void ParameterButton::mouseMove(gui::Point point, gui::Modifiers modifiers) {
    Button::mouseMove(point, modifiers);
    updateAlternatePair(modifiers);

    const gui::Point sincePress = point - pressPoint_;
    // A move of 4 pixels along either axis may still be a click; 5 start a drag.
    const bool isNoClick = std::max(std::abs(sincePress.x), std::abs(sincePress.y)) > clickTolerancePixels;
    if (dragState_ == DragState::pressed && isNoClick && !window_.midiLearn) {
        // Starting from here keeps the pixels spent on the tolerance from becoming a sudden jump
        // in value.
        lastPoint_ = point;
        beginDrag();
    }
    if (isDragging())
        dragTo(point, modifiers.has(ModifierActions::fineKey));
}

void ParameterButton::mouseUp(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) {
    // Has to be read before `endDrag` makes the state idle.
    const bool isClick = dragState_ == DragState::pressed;
    Button::mouseUp(button, point, modifiers);
    endDrag();
    if (isClick)
        clickAction(button, modifiers);
}

bool ParameterButton::wheelStep(gui::Point /*point*/, gui::Modifiers modifiers, float step, bool vertical) {
    // Wheel steps during a press are dropped, so they cannot mix with its gesture.
    if (!isPressed()) {
        updateAlternatePair(modifiers);
        const int slot = activePair_ + (vertical ? verticalSlot : horizontalSlot);
        editButton(EditKind::change, slot, mapper(slot).mapWheel(step, {}));
    }
    return true;
}

} // namespace lumaris
