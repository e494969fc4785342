#pragma once

#include "framework/core/GenericPlugin.h"
#include "gui/UserInterface.h"

namespace lumaris {

/// Listens to a core for as long as it lives, and passes its notices from whichever thread raises them into the event
/// queue of a user interface. A core has one listener, so a later connection takes the place of an earlier one.
class CoreConnection final : private GenericPlugin::Listener {
public:
    CoreConnection(GenericPlugin& core, gui::UserInterface& ui) : core_(core), ui_(ui) { core_.setListener(this); }
    CoreConnection(const CoreConnection&) = delete;
    CoreConnection& operator=(const CoreConnection&) = delete;

    ~CoreConnection() {
        if (core_.listener() == this)
            core_.setListener(nullptr);
    }

private:
    void notify(int code, int argument) override { ui_.postEvent(code, argument); }

    GenericPlugin& core_;
    gui::UserInterface& ui_;
};

} // namespace lumaris
