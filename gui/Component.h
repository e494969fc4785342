#pragma once

#include "base/Property.h"
#include "gui/Weak.h"

#include <vector>

namespace lumaris::gui {

class UserInterface;

/// Something that belongs to one editor window, whose user interface it must not outlive. Two components can be
/// linked, so that the survivor is told when the other dies. GUI thread only.
class Component : public PropertyOwner, public Watched {
public:
    explicit Component(UserInterface& ui) : ui_(ui) {}
    virtual ~Component();

    UserInterface& ui() const { return ui_; }

    /// Links the two components to each other; linking them again changes nothing.
    void link(Component& other);

    /// Runs from the event queue after `UserInterface::postDeferredCall`, outside any handler of this component.
    virtual void deferredCall() {}

protected:
    /// A linked component is being deleted. If it is a control of the tree, it and its subtree are still whole.
    virtual void componentDeleted(Component& /*component*/) {}

    /// Tells the linked components, last linked first, that this one is being deleted.
    void unlinkAll();

private:
    UserInterface& ui_;
    std::vector<Component*> linked_;
};

} // namespace lumaris::gui
