#pragma once

#include "gui/controls/Control.h"

#include <memory>
#include <vector>

namespace lumaris::gui {

class DragStage;

/// What a drag carries; subclasses add the payload.
class DragObject {
public:
    virtual ~DragObject() = default;
};

/// The controls of one window that take part in drag and drop, and the place where a drag starts. A target that dies
/// drops out by itself. It must outlive the window's controls.
class DragManager {
public:
    class Listener {
    public:
        virtual std::unique_ptr<DragStage> createDragStage() = 0;

    protected:
        ~Listener() = default;
    };

    enum class Role {
        dropTarget,
        hoverOnly, ///< It reacts to a drag resting on it, but takes no drop.
    };

    /// Where targets overlap, one of the top layer wins, and within a layer the one added later.
    enum class Layer { normal, top };

    struct Registration {
        Weak<Control> target;
        Role role;
        Layer layer;
    };

    explicit DragManager(Listener& listener) : listener_(listener) {}

    void addTarget(Control& control, Role role = Role::dropTarget, Layer layer = Layer::normal);
    void removeTarget(const Control& control);
    /// The living targets, lowest first.
    std::vector<Registration> registrations() const;

    /// Hands the press in progress on `source` to a new stage, which runs the drag and then deletes itself.
    void startDrag(Control& source, std::unique_ptr<DragObject> object);
    /// From the start of a drag until the button is released.
    bool isActive() const;

private:
    Listener& listener_;
    std::vector<Registration> registrations_;
    Weak<DragStage> stage_;
};

} // namespace lumaris::gui
