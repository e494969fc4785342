/*
 * Chooses commands from the help menu and checks the settings they flip, the addresses and files
 * they hand to the shell and the dialog they open. Opened targets are recorded, so they can be
 * compared.
 */
#include "base/VersionInfo.h"
#include "base/settings/RegistrySerializers.h"
#include "tests/support/native/NativePlatform.h"
#include "tests/support/window/WindowTest.h"
#include "window/dialogs/AboutDialog.h"

namespace lumaris {
namespace {

using Lines = std::vector<std::string>;
using HelpCommands = support::WindowTest;

TEST_F(HelpCommands, FlipTheSettingsAndOpenTheMakersPagesOnceTheMenuHasClosed) {
    choose(button(HeaderButton::help), {"Show Component Displays"});
    EXPECT_EQ(menuOf(button(HeaderButton::help)),
              (Lines{"Help Topics", "Show Interactive Help Hints [x]", "Show Component Displays", "-",
                     "Korvane Web Site", "Korvane Support", "-", "About"}));

    for (const char* command : {"Help Topics", "Korvane Web Site", "Korvane Support"})
        choose(button(HeaderButton::help), {command});
    // Choosing only queues the opening, which happens once the interface settles. Three commands
    // leave two targets, as Help Topics opens a file only where one is registered, which the next
    // test does.
    EXPECT_EQ(support::shellOpenedTargets(), Lines{});
    ui().settle();
    const std::string site = VersionInfo::getWebAddress();
    EXPECT_EQ(support::shellOpenedTargets(), (Lines{site + "/", site + "/support/"}));
}

TEST(HelpTopics, OpensTheFileThatAnInstallerRegistered) {
    // Declared first, so it is in place before the registry is written and is destroyed after the
    // plugin and the editor.
    const support::Sandbox sandbox;
    const std::string helpFile = R"(C:\Help\Lumaris.chm)";
    RegistryWriter(getRegistryKeyPath("Lumaris", 2), RegistryRoot::localMachine)
        .stringValue("HelpFileName", helpFile, "");

    LumarisPlugin plugin;
    support::Editor editor(plugin);
    editor.choose(editor.button(HeaderButton::help), {"Help Topics"});
    editor.ui().settle();
    EXPECT_EQ(support::shellOpenedTargets(), Lines{helpFile});
}

TEST_F(HelpCommands, AboutBlocksTheWindowUntilItIsClicked) {
    choose(button(HeaderButton::help), {"About"});
    const auto labels = all<gui::Label>(all<AboutDialog>().at(0));
    EXPECT_EQ(labels.at(0)->line().text.get(), "Korvane Lumaris 2");
    EXPECT_EQ(labels.at(1)->line().text.get(), "version 2.13");

    ui().click(controlOf(parameters.autoMute));
    ui().settle();
    EXPECT_EQ(host.takeEdits(), "");
    // Stops the test if the dialog is gone, because the labels fetched above belong to it and
    // would be dangling.
    ASSERT_EQ(all<AboutDialog>().size(), 1u);

    ui().click(*labels.at(0));
    ui().settle();
    EXPECT_TRUE(all<AboutDialog>().empty());
}

} // namespace
} // namespace lumaris
