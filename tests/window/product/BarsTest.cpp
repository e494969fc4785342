/*
 * Exercises the controls along the edges of the window. A layout chosen in the menu must give the
 * same arrangement as a window opened afresh, the footer must edit its parameters and recolour its
 * captions, and the side chain entry must follow what the plugin offers. Controls are looked up
 * again through their hint or parameter each time, so the lookups still hold after reopen has
 * built a new window.
 */
#include "tests/support/window/WindowTest.h"

namespace lumaris {
namespace {

class Bars : public support::WindowTest {
protected:
    /// Where every control lies, but for those that move only when they are shown.
    std::vector<std::array<int, 4>> arrangement() {
        // Settling first lets pending changes finish, so that two arrangements are compared at
        // rest.
        ui().settle();
        std::vector<std::array<int, 4>> places;
        for (const gui::Control* control : all<gui::Control>())
            if (control->isShown())
                places.push_back({control->left(), control->top(), control->width(), control->height()});
        return places;
    }

    // The cast to a reference throws if the control is no button, so a wrong control ends the test
    // instead of giving a meaningless colour.
    gui::Colour captionColour(const AbstractPluginParameter& parameter) const {
        return dynamic_cast<gui::Button&>(controlOf(parameter)).caption().colour;
    }
};

TEST_F(Bars, SwitchingTheLayoutGivesTheWindowThatWouldOpenInIt) {
    const struct {
        const char* name;
        int width, helpRight, auditionLeft;
    } layouts[] = {{"Wide", 926, 918, 731}, {"Normal", 640, 637, 536}};

    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        choose(withHint("The Resize button"), {layout.name});
        ui().moveTo({1, 1});
        EXPECT_EQ(window().root().width(), layout.width);
        EXPECT_EQ(ui().background().width(), layout.width);
        EXPECT_EQ(withHint("The Resize button").right(), layout.width);
        EXPECT_EQ(button(HeaderButton::help).right(), layout.helpRight);
        EXPECT_EQ(controlOf(parameters.audition).left(), layout.auditionLeft);

        // The lists are compared entry by entry, so the controls must come in the same order as
        // well as lie in the same places.
        const auto switched = arrangement();
        reopen();
        EXPECT_EQ(arrangement(), switched);
    }
}

TEST_F(Bars, TheFooterEditsItsParametersAndColoursTheirCaptions) {
    EXPECT_EQ(captionColour(parameters.autoMute), gui::colours::white.withAlpha(160));
    EXPECT_EQ(captionColour(parameters.audition), gui::colours::white);

    ui().click(controlOf(parameters.autoMute));
    choose(controlOf(parameters.audition), {"Side Chain"});
    choose(controlOf(parameters.channelMode), {"Mid/Side"});
    ui().settle();
    EXPECT_EQ(parameters.audition.getStep(), auditionSignals::sideChain);
    EXPECT_EQ(parameters.channelMode.getStep(), channelModes::midSide);
    // Three edits were made, and each is one undo step.
    EXPECT_EQ(undoCount(), 3);
    // Turning the switch on makes its faint caption opaque, while the audition caption leaves
    // white once a signal other than the initial one is chosen.
    EXPECT_EQ(captionColour(parameters.autoMute), gui::colours::white);
    EXPECT_EQ(captionColour(parameters.audition), (gui::Colour{255, 193, 61, 255}));
}

TEST_F(Bars, WithoutASideChainItCannotBeAuditioned) {
    plugin.setSideChainEnabled(false);
    // The menu is read from a window opened after the change; the entry stays listed but is marked
    // off.
    reopen();
    EXPECT_EQ(menuOf(controlOf(parameters.audition)),
              (std::vector<std::string>{"Output [x]", "Input", "Side Chain [off]"}));
}

} // namespace
} // namespace lumaris
