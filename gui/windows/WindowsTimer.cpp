/*
 * Registers the timer with its root control under one fixed id, dropping the old registration
 * before adding it again, unless the root is gone.
 */
#include "gui/windows/WindowsTimer.h"

#include "gui/windows/WindowsControl.h"

namespace lumaris::gui {

WindowsTimer::WindowsTimer(WindowsControl& root) : Timer(root.ui()), root_(&root), id_(root.newTimerId()) {}

WindowsTimer::~WindowsTimer() {
    if (root_)
        root_->removeTimer(id_);
}

void WindowsTimer::apply() {
    if (!root_)
        return;
    root_->removeTimer(id_);
    if (running && interval > 0)
        root_->addTimer(id_, *this);
}

} // namespace lumaris::gui
