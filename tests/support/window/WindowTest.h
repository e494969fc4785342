#pragma once

#include "tests/support/delay/ProductRig.h"
#include "tests/support/window/Editor.h"

#include <gtest/gtest.h>

namespace lumaris::support {

/// The product on a fresh machine, with every parameter at its default and its window open.
class WindowTest : public testing::Test, public ProductRig, public Editor {
protected:
    WindowTest() : Editor(plugin) {}

    /// Sets a plain value as the host would, and lets the window catch up.
    void automate(AbstractPluginParameter& parameter, float value) {
        parameter.setValue(value, ChangeSource::host);
        ui().settle();
    }

    int undoCount() { return plugin.undoHistory().undoCount(); }

    LumarisParameters& parameters = plugin.parameters;
};

} // namespace lumaris::support
