#pragma once

#include "gui/overlays/DragManager.h"
#include "gui/overlays/Overlay.h"

#include <memory>
#include <vector>

namespace lumaris::gui {

class Timer;

/// The overlay that runs one drag: it holds the mouse, shows the manager's targets as its cut-outs and tells them what
/// the pointer does. A target that dies is forgotten; the death of the source cancels the drag.
class DragStage : public Overlay {
public:
    enum class Outcome { dragging, dropped, abandoned };

    static constexpr int restDelayMs = 400;

    DragStage(UserInterface& ui, DragManager& manager);
    ~DragStage() override;

    /// Called by the manager, once the stage is a child of the root.
    virtual void startDrag(Control& source, std::unique_ptr<DragObject> object);
    Outcome outcome() const { return outcome_; }

protected:
    enum class TargetEvent { entered, left, moved, dropped };

    /// The answer counts only for `dropped`, which has no point: whether the drop is accepted.
    virtual bool targetEvent(TargetEvent event, Point point);
    virtual void collectTargets();

    /// Null once it has died.
    Control* source() const { return source_; }
    const DragObject& dragObject() const { return *object_; }
    /// The index of the cut-out under the pointer, or -1.
    int currentTarget() const { return cutOut(currentTarget_) ? currentTarget_ : -1; }
    bool isDropTarget(int index) const;

    void mouseMove(Point point, Modifiers modifiers) override;
    void mouseUp(MouseButton button, Point point, Modifiers modifiers) override;
    DrawState getCutOutState(int index) const override;
    void componentDeleted(Component& component) override;

private:
    void takePointerFromSource();
    void hoverTimerTick();
    void endDrag(Outcome result);

    DragManager& manager_;
    std::unique_ptr<Timer> hoverTimer_;
    std::unique_ptr<DragObject> object_;
    Weak<Control> source_;
    std::vector<DragManager::Role> roles_; ///< By cut-out.
    Outcome outcome_ = Outcome::dragging;
    int currentTarget_ = -1;
};

} // namespace lumaris::gui
