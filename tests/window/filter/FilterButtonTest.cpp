/*
 * Drives the button of the first filter with a simulated pointer and checks what clicks, drags,
 * the wheel and the toggle do to the panel, the labels and the filter's parameters. The fixture
 * switches the filter on through automation and keeps references into the open window. Results are
 * read from parameters, recorded host edits and the undo count on one side, from label text and
 * the button's drawn pixels on the other.
 */
#include "window/filter/FilterButton.h"

#include "framework/setup/PluginSettings.h"
#include "tests/support/window/WindowTest.h"
#include "window/filter/FilterInterface.h"
#include "window/modulation/targets/ModulationComponentDisplay.h"
#include "window/product/DelayDisplay.h"

namespace lumaris {
namespace {

using gui::Modifiers;

class FilterButtons : public support::WindowTest {
protected:
    FilterButtons() { automate(filter.enabled, 1); }

    // Lets the interface settle first, as a click may not have taken effect yet. The interface
    // object is there while the panel is closed too, with width zero, so the width tells the state
    // and not its presence.
    bool isPanelOpen() {
        ui().settle();
        return all<FilterInterface>().front()->width() > 0;
    }

    /// The button alone, without the labels and the toggle that the pointer brings up.
    std::vector<gui::Pixel> picture() {
        gui::Bitmap bitmap(filterButton.width(), filterButton.height());
        filterButton.drawState(bitmap.getCanvas(), gui::DrawState::cutOut);
        std::vector<gui::Pixel> pixels;
        for (int y = 0; y < bitmap.height(); ++y)
            pixels.insert(pixels.end(), bitmap.row(y).begin(), bitmap.row(y).end());
        return pixels;
    }

    // A visible label gives three parts, each closed by a bar and with a star before bold text, so
    // even blank lines leave "|||". An empty result therefore means that the label is hidden.
    std::string labelText(int index) const {
        const gui::MultiLabel& label = strip.label(index);
        std::string text;
        for (int line = 0; label.visible && line < 3; ++line)
            text += (label.line(line).bold ? "*" : "") + label.line(line).text.get() + "|";
        return text;
    }

    FilterParameterSet& filter = parameters.filters[0];
    FilterButton& filterButton = *all<FilterButton>().front();
    // Searches inside filterButton, so it must stay declared below it: members are initialised in
    // the order of declaration.
    gui::ToggleButton& toggle = *all<gui::ToggleButton>(&filterButton).front();
    ComponentDisplay& strip = window().delayDisplay().strip();
};

TEST_F(FilterButtons, APlainClickOpensAndClosesThePanel) {
    ui().click(filterButton, Modifiers::shift);
    EXPECT_FALSE(isPanelOpen());
    ui().click(filterButton);
    EXPECT_TRUE(isPanelOpen());
    ui().click(*all<FilterButton>().back());
    EXPECT_FALSE(isPanelOpen());

    ui().click(filterButton);
    ui().settle();
    ui().click(*all<FilterInterface>().front()->closeButton());
    EXPECT_FALSE(isPanelOpen());
}

TEST_F(FilterButtons, LabelsLeaveWithTheButtonWhenItsPanelOpens) {
    ui().moveTo(filterButton);
    ASSERT_NE(labelText(0) + labelText(1), "");
    ui().click(filterButton);
    EXPECT_TRUE(isPanelOpen());
    EXPECT_EQ(labelText(0) + labelText(1), "");
    ui().moveTo(filterButton);
    EXPECT_NE(labelText(0), "");
}

TEST_F(FilterButtons, ACtrlClickResetsAllButTheSwitch) {
    AbstractPluginParameter* const shown[] = {&filter.freq, &filter.peak, &filter.pan, &filter.response, &filter.slope};
    // Takes each parameter to an end of its range that is not its default: one whose default is
    // the maximum goes to the minimum, the rest go to the maximum. A value that the reset left
    // alone would then show up.
    for (AbstractPluginParameter* each : shown)
        automate(*each, each->getDefaultValue() == each->getMaximum() ? each->getMinimum() : each->getMaximum());
    // The state opposite to the default, so that a reset which included the switch would be
    // noticed.
    const float switched = 1 - filter.enabled.getDefaultValue();
    automate(filter.enabled, switched);
    const int undoSteps = undoCount();

    ui().click(filterButton, Modifiers::ctrl);
    for (const AbstractPluginParameter* each : shown)
        EXPECT_EQ(each->getValue(), each->getDefaultValue()) << each->getName();
    EXPECT_EQ(filter.enabled.getValue(), switched);
    EXPECT_EQ(undoCount(), undoSteps + 1);
    EXPECT_FALSE(isPanelOpen());
}

TEST_F(FilterButtons, TheToggleAppearsUnderThePointerAndGreysTheButtonOut) {
    const auto lit = picture();
    const int undoSteps = undoCount();
    EXPECT_FALSE(toggle.visible);
    ui().moveTo(filterButton);
    ui().click(toggle);
    EXPECT_FALSE(isPanelOpen());
    EXPECT_EQ(host.takeEdits(), "begin Filter 1 Enabled, set Filter 1 Enabled, end Filter 1 Enabled");
    EXPECT_EQ(undoCount(), undoSteps + 1);
    ui().moveTo({0, 0});
    EXPECT_FALSE(toggle.visible);
    EXPECT_NE(picture(), lit);

    automate(filter.enabled, 1);
    EXPECT_TRUE(toggle.on);
    EXPECT_EQ(picture(), lit);
}

TEST_F(FilterButtons, LabelsNameWhatADragWouldEdit) {
    ui().moveTo(filterButton);
    EXPECT_EQ(labelText(0), "*Filter 1 Freq|(Ctrl) Pan|" + filter.freq.getValueText() + "|");
    const std::string peakBefore = filter.peak.getValueText();
    ui().wheel(filterButton, 5);
    EXPECT_NE(filter.peak.getValueText(), peakBefore);
    EXPECT_EQ(labelText(1), "*Filter 1 Peak|(Ctrl) Response|" + filter.peak.getValueText() + "|");
    // Holding Ctrl moves the bold type to the second name and the third line to that parameter's
    // value.
    ui().moveTo(filterButton, Modifiers::ctrl);
    EXPECT_EQ(labelText(1), "Filter 1 Peak|*(Ctrl) Response|" + filter.response.getValueText() + "|");

    ui().moveTo({0, 0});
    plugin.settings().showComponentDisplays = false;
    ui().moveTo(filterButton);
    EXPECT_EQ(labelText(0) + labelText(1), "");
}

TEST_F(FilterButtons, TheMiniatureFollowsItsOwnFilterAndRunsAheadOfTheHost) {
    automate(filter.freq, 0.5f);
    auto before = picture();
    automate(parameters.filters[1].freq, 0.2f);
    EXPECT_EQ(picture(), before);
    for (const auto& [changed, value] :
         {std::pair<AbstractPluginParameter*, float>{&filter.slope, 3}, {&filter.pan, 2}}) {
        automate(*changed, value);
        EXPECT_NE(picture(), before) << changed->getName();
        before = picture();
    }

    // The host now keeps new values back, so the parameter stays at 0.5 while the picture has to
    // follow the pointer. The picture is taken again after the first 5 pixels, which leaves the
    // later movement as the only cause of a difference.
    host.deliversLate = true;
    ui().press(filterButton);
    ui().moveTo(filterButton.getCenterInRoot() + gui::Point{5, 0});
    before = picture();
    ui().moveTo(filterButton.getCenterInRoot() + gui::Point{25, 0});
    EXPECT_EQ(filter.freq.getValue(), 0.5f);
    EXPECT_NE(picture(), before);
}

TEST_F(FilterButtons, ADragThatRestsOnOneOpensThePanelUntilItEnds) {
    // Start and end are announced to both buttons, the rest to only one of them.
    const auto notifyBoth = [&](gui::DragNotice notice) {
        for (FilterButton* each : all<FilterButton>())
            each->dragTargetEvent(notice, {});
    };
    notifyBoth(gui::DragNotice::started);
    filterButton.dragTargetEvent(gui::DragNotice::rested, {});
    EXPECT_TRUE(isPanelOpen());
    notifyBoth(gui::DragNotice::ended);
    EXPECT_FALSE(isPanelOpen());
}

} // namespace
} // namespace lumaris
