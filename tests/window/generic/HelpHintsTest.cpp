/*
 * Rests the pointer on controls and reads the hint display: ordinary hints, the welcome text and
 * the notice of a refused resize. Time is moved by hand, since a hint appears only after its
 * delay.
 */
#include "tests/support/window/WindowTest.h"

namespace lumaris {
namespace {

class Hints : public support::WindowTest {
protected:
    // The hint display is taken to be the last image label under the root, so a label added behind
    // it would be picked up instead.
    gui::ImageLabel& display() const { return *all<gui::ImageLabel>(&window().root()).back(); }
    std::string shown() const { return display().visible ? display().text().text.get() : ""; }

    void restOn(support::Spot spot) {
        ui().moveTo(spot);
        ui().advance(gui::UserInterface::hintDelayMs);
    }

    AbstractPluginParameter& level = parameters.inputLevel;
};

TEST_F(Hints, ExplainTheControlUnderThePointerAndLetClicksThrough) {
    restOn(controlOf(level));
    EXPECT_EQ(shown(), level.getHelpText());
    // The hint is visible here yet does not claim the point, so clicks reach what lies beneath,
    // unlike the welcome text below, which takes a click.
    EXPECT_FALSE(display().containsPoint({50, 50}));
    ui().moveTo({320, 2});
    EXPECT_EQ(shown(), "");

    choose(button(HeaderButton::help), {"Show Interactive Help Hints"});
    restOn(controlOf(level));
    EXPECT_EQ(shown(), "");
}

TEST_F(Hints, WelcomeTheUserOnceAndStayUntilClicked) {
    plugin.settings().showWelcomeHint = true;
    reopen();
    restOn(controlOf(level));
    EXPECT_TRUE(shown().starts_with("Welcome to Korvane Lumaris 2!"));
    restOn(controlOf(parameters.wetLevel));
    EXPECT_TRUE(shown().starts_with("Welcome"));

    ui().click(display());
    EXPECT_EQ(shown(), "");
    restOn(controlOf(level));
    EXPECT_EQ(shown(), level.getHelpText());

    reopen();
    ui().advance(2 * gui::UserInterface::hintDelayMs);
    EXPECT_EQ(shown(), "");
}

TEST_F(Hints, TellOfARefusedResizeEvenWhenSwitchedOff) {
    plugin.settings().showInteractiveHelp = false;
    host.canResize = false;
    choose(withHint("The Resize button"), {"Wide"});
    restOn(controlOf(level));
    EXPECT_TRUE(shown().starts_with("Your host cannot dynamically resize"));
    EXPECT_EQ(window().root().width(), 640);
    EXPECT_EQ(button(HeaderButton::help).right(), 637);

    reopen();
    // The refused width was still remembered: the open window kept its 640, the next one opens at
    // 926.
    EXPECT_EQ(window().root().width(), 926);
    EXPECT_EQ(display().left(), 600);
}

} // namespace
} // namespace lumaris
