/*
 * Tests a row of sections in which an opened panel pushes the later sections aside. The fixture
 * puts a display of its own into the window, with two panels that note the parameter indices they
 * are told, and toggle lets the window settle before it returns, so the tests see final widths.
 * The display belongs to the root control, and the fixture keeps only a reference.
 */
#include "window/sections/ComponentDisplay.h"

#include "tests/support/window/WindowTest.h"

namespace lumaris {
namespace {

class NotingPanel final : public SectionInterface {
public:
    NotingPanel(ComponentDisplay& display, int page) : SectionInterface(display, page, std::nullopt) {
        setWidth(260);
        setCloseButton(factory().addButton(100, 10, ButtonStyle::plain));
    }

    void parameterChanged(int index) override { heard.push_back(index); }

    std::vector<int> heard;
};

/// A display of its own over the window: three sections, the second and third with a panel.
class Pages : public support::WindowTest {
protected:
    Pages() {
        display.setWidth(700);
        display.addComponent(325);
        display.addComponent(195, std::make_unique<NotingPanel>(display, 1));
        // Keeps the control that holds the third section, whose place shows how far a panel has
        // pushed it.
        lastSection = &display.addComponent(120, std::make_unique<NotingPanel>(display, 2)).parent();
    }

    NotingPanel& panel(int page) const { return static_cast<NotingPanel&>(*display.panel(page)); }

    void toggle(int page) {
        display.toggleComponent(page);
        ui().settle();
    }

    ComponentDisplay& display = window().root().add<ComponentDisplay>(window());
    gui::Control* lastSection = nullptr;
};

TEST_F(Pages, ASectionTakesItsPartOfTheBackgroundAlongWhenAPanelPushesIt) {
    // The sections take 325 + 195 + 120 = 640 of 700 pixels, which leaves 30 on each side, and the
    // third begins after 520.
    EXPECT_EQ(lastSection->offsetInRoot().x, 30 + 520) << "A row that fits is centred";
    toggle(1);
    // With the panel the row is 900 wide and no longer fits, so it is not centred, and scrolling
    // by 200 shifts it fully.
    EXPECT_EQ(lastSection->left(), 520 + 260);
    EXPECT_EQ(ui().pixelAt(panel(1)), gui::colours::black);

    display.area().scrollOffset = 200;
    EXPECT_EQ(lastSection->offsetInRoot().x, 780 - 200);
    // The pixels come from where the section lay in the background before it was pushed, at 520,
    // and not from where it is now.
    for (int y = 0; y < display.height(); ++y)
        ASSERT_EQ(ui().pixelAt({*lastSection, {40, y}}), display.background().getPixel({520 + 40, y})) << y;
}

TEST_F(Pages, OnlyOneIsOpenAndOnlyThatHearsOfChanges) {
    // The first section has no panel, so there is nothing to open.
    toggle(0);
    EXPECT_FALSE(display.isPageShown(0));

    toggle(1);
    display.parameterChanged(7);
    toggle(2);
    display.parameterChanged(8);
    EXPECT_EQ(std::pair(panel(1).width(), panel(2).width()), std::pair(0, 260));
    // A panel hears -1 when it is opened, and after that only changes made while it is the open
    // one.
    EXPECT_EQ(panel(1).heard, (std::vector{-1, 7}));
    EXPECT_EQ(panel(2).heard, (std::vector{-1, 8}));
}

TEST_F(Pages, TheCloseButtonActsAfterTheClickAndNeverReopens) {
    toggle(1);
    // The panel is still there for the second click, which must neither close it at once nor open
    // it again.
    ui().doubleClick(*panel(1).closeButton());
    EXPECT_TRUE(display.isPageShown(1));
    ui().settle();
    EXPECT_EQ(panel(1).width(), 0);
}

} // namespace
} // namespace lumaris
