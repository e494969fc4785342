#pragma once

#include "gui/widgets/buttons/Button.h"
#include "gui/widgets/values/ValueDragMapper.h"

#include <array>

namespace lumaris {

class AbstractPluginParameter;
class GenericPluginInterface;

/// A button that edits up to four parameters, each in a slot: dragging sideways edits slot 0 and dragging up and down
/// slot 1, or with the reset key held slots 2 and 3. The fine key locks the drag to one axis, and the link key moves
/// the same slots of linked buttons along. A click with the reset key sets every parameter to its default.
///
/// It is not bound through the window and has no use for its own `value`. GUI thread only.
class ParameterButton : public gui::Button {
public:
    static constexpr int slotCount = 4;
    static constexpr int horizontalSlot = 0;
    static constexpr int verticalSlot = 1;
    /// From a slot to its counterpart in the alternate pair.
    static constexpr int alternateOffset = 2;

    ParameterButton(GenericPluginInterface& window, const Style& style);

    /// A press becomes a drag only once the pointer has moved, and is a click otherwise. When off, it drags at once.
    bool clickEnabled = true;
    /// A drag that has passed an end of the range acts again as soon as it turns, not only once it has come back.
    bool clampDrag = true;

    GenericPluginInterface& window() const { return window_; }

    void setParameter(int slot, const AbstractPluginParameter& parameter);
    /// Null for an empty slot.
    const AbstractPluginParameter* parameter(int slot) const { return slots_[slot].parameter; }
    /// The plain value to show for a slot that is not empty. During a drag it is ahead of the parameter.
    float getDisplayValue(int slot) const;

    /// A parameter has changed; -1 stands for all.
    virtual void parameterChanged(int index);

    /// The press and the release of a plain button begin and end nothing here.
    void edit(gui::EditKind /*kind*/, int /*delta*/) final {}

protected:
    /// What `getDisplayValue` answers may have changed.
    virtual void valuesChanged() {}
    /// The button was pressed and released without a drag.
    virtual void clickAction(gui::MouseButton button, gui::Modifiers modifiers);
    virtual void resetToDefaults();
    /// Sends the default to the host as a gesture of its own.
    void resetParameter(const AbstractPluginParameter& parameter);

    bool isPressed() const { return dragState_ != DragState::idle; }
    bool isDragging() const { return dragState_ == DragState::dragging; }
    bool usesAlternatePair() const { return activePair_ == alternateOffset; }
    gui::ValueDragMapper& mapper(int slot) { return slots_[slot].mapper; }

    int applyEdit(gui::EditKind kind, int slot, int delta, gui::EditFlags flags) override;
    void aboutToBeDeleted() override;
    void mouseDown(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) override;
    void mouseMove(gui::Point point, gui::Modifiers modifiers) override;
    void mouseUp(gui::MouseButton button, gui::Point point, gui::Modifiers modifiers) override;
    bool wheelStep(gui::Point point, gui::Modifiers modifiers, float step, bool vertical) override;

private:
    enum class DragState { idle, pressed, dragging };

    /// Positions are the options of an indexed parameter, or fine steps of a continuous one's normalised range.
    struct Slot {
        void refreshDragValue();
        int clamped(int unclamped) const;
        float plainValue() const;

        const AbstractPluginParameter* parameter = nullptr;
        gui::ValueDragMapper mapper;
        int minimum = 0;
        int maximum = 0;
        int position = 0; ///< May lie beyond the ends of the range.
        int startPosition = 0;
    };

    int movePosition(Slot& slot, int delta, gui::EditFlags flags);
    void updateAlternatePair(gui::Modifiers modifiers);
    void beginDrag();
    void dragTo(gui::Point point, bool oneAxis);
    void endDrag();
    void resetAsOneUndoStep();

    GenericPluginInterface& window_;
    std::array<Slot, slotCount> slots_;
    int activePair_ = 0; ///< Its first slot.
    DragState dragState_ = DragState::idle;
    gui::Point pressPoint_;
    gui::Point lastPoint_;
};

} // namespace lumaris
