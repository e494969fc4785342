#pragma once

#include "gui/animation/Animation.h"
#include "gui/drawing/Bitmap.h"
#include "gui/overlays/DragStage.h"

namespace lumaris {

class AbstractSlotController;

/// A modulation source on its way to a target.
struct ModulationDragObject final : gui::DragObject {
    explicit ModulationDragObject(int draggedSource) : source(draggedSource) {}

    int source;
};

/// Runs the drag of a source as a line from its button to the pointer, which snaps to a target. A drop fills a new
/// slot; the line then breaks in the middle and both halves run to that slot's panel before the stage fades.
class ModulationDragStage final : public gui::DragStage, private gui::AnimatedObject {
public:
    explicit ModulationDragStage(AbstractSlotController& slotController);

    /// `object` must be a `ModulationDragObject`.
    void startDrag(gui::Control& source, std::unique_ptr<gui::DragObject> object) override;
    void close() override;

private:
    bool targetEvent(TargetEvent event, gui::Point point) override;
    void animate() override;
    void draw(gui::Canvas& canvas) override;

    bool fillSlot();
    void moveLine(gui::Point start, gui::Point end);
    gui::Rect lineBounds() const;
    void drawBrokenLine(gui::Canvas& canvas) const;
    void drawMarker(gui::Canvas& canvas, gui::Point centre) const;

    AbstractSlotController& slotController_;
    const gui::Bitmap& marker_;
    gui::Point lineStart_;
    gui::Point lineEnd_;
    int newSlot_ = -1;
    float arrival_ = 0; ///< The halves reach the panel at 1, and rest there while it goes on growing.
};

} // namespace lumaris
