/*
 * Keeps links between components symmetric, and breaks them when either one dies.
 */
#include "gui/Component.h"

#include <algorithm>

namespace lumaris::gui {

Component::~Component() {
    expire();
    unlinkAll();
}

void Component::link(Component& other) {
    if (&other == this || std::ranges::find(linked_, &other) != linked_.end())
        return;
    linked_.push_back(&other);
    other.linked_.push_back(this);
}

void Component::unlinkAll() {
    // Both ends are unlinked before the callback, and the list is read afresh each round because
    // the callback may change it.
    while (!linked_.empty()) {
        Component& other = *linked_.back();
        linked_.pop_back();
        std::erase(other.linked_, this);
        other.componentDeleted(*this);
    }
}

} // namespace lumaris::gui
