#pragma once

#include "base/NotifyEvent.h"
#include "gui/Component.h"

namespace lumaris::gui {

/// Fires `tickEvent` on the GUI thread every `interval` milliseconds while `running`. Changing either restarts the
/// count. Made by `UserInterface::createTimer`.
class Timer : public Component {
public:
    using Component::Component;

    Property<bool> running{this, false};
    Property<int> interval{this, 1000};
    NotifyEvent tickEvent;

    /// Starts a full interval from now, whether or not the timer was running.
    void restart() {
        running = false;
        running = true;
    }

protected:
    /// Brings the platform's timer in line with `running` and `interval`.
    virtual void apply() = 0;

private:
    void propertyChanged(const void*) final { apply(); }
};

} // namespace lumaris::gui
