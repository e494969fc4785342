/*
 * Checks that opening, drawing and closing the window sends the host nothing, changes no captured
 * value and leaves no undo step.
 */
#include "tests/support/window/WindowTest.h"

namespace lumaris {
namespace {

using WindowOpening = support::WindowTest;

TEST_F(WindowOpening, SendsNothingAndLeavesTheSoundAlone) {
    const std::vector<float> before = plugin.captureState().values;
    reopen();
    ui().settle();
    ui().render();
    close();
    EXPECT_EQ(host.takeEdits(), "");
    EXPECT_EQ(plugin.captureState().values, before);
    EXPECT_EQ(undoCount(), 0);
}

} // namespace
} // namespace lumaris
