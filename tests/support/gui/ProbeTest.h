#pragma once

#include "gui/animation/Animator.h"
#include "tests/support/gui/Probe.h"
#include "tests/support/gui/WindowlessInterface.h"

#include <gtest/gtest.h>

namespace lumaris::support {

/// A window of 300 x 200 pixels to put probes in, with an animator that ticks every 10 ms.
class ProbeTest : public testing::Test {
protected:
    ProbeTest() {
        animator.rate = 100;
        animator.running = true;
    }

    ~ProbeTest() override { ui.shutDown(); }

    Probe& probe(gui::Control& parent, std::string name, gui::Rect rect) {
        return parent.add<Probe>(ui, log, std::move(name), rect);
    }

    ProbeLog log;
    WindowlessInterface ui{300, 200};
    gui::Control& root = ui.getRootControl();
    gui::Animator animator{ui};
};

} // namespace lumaris::support
