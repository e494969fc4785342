/*
 * Drives the preset menu and the header buttons beside it through a simulated window, and checks
 * the menu entries, the files and the parameter values that result. The fixture writes three
 * presets, leaves Plain as the current one and reopens the window. A test then changes the level
 * with automate, prepares the answer to a dialog and picks menu items. The answer has to be set
 * before the pick, because the dialog opens within it. Dialogs and messages pile up in ui():
 * wasTold empties the messages, while dialogs keep counting from the first.
 */
#include "base/files/Files.h"
#include "framework/presets/PresetManager.h"
#include "tests/support/native/NativePlatform.h"
#include "tests/support/window/WindowTest.h"
#include "tools/presets/SetupArchiveWriter.h"

namespace lumaris {
namespace {

using Lines = std::vector<std::string>;

/// The preset folder holds Dub\Deep, Dub\Wide and Plain, which differ in their input level.
class Presets : public support::WindowTest {
protected:
    Presets() {
        createDirectories(folder + "Dub");
        createDirectories(folder + "Empty");
        plugin.getPresetManager().rescan(folder);
        // Plain comes last on purpose: saving makes a preset the current one, so each test starts
        // on Plain with its level of 0.
        for (const auto& [name, levelDb] : {std::pair{"Dub\\Deep", -6}, {"Dub\\Wide", 6}, {"Plain", 0}}) {
            level.setValue(static_cast<float>(levelDb));
            EXPECT_TRUE(plugin.savePreset(Preset(folder + name + ".kvp")));
        }
        // Reopened so that the window under test is built after the presets exist.
        reopen();
    }

    // Settling afterwards lets whatever the chosen item has set going finish, so callers can check
    // the outcome at once.
    void pick(Lines captions) {
        choose(button(HeaderButton::presetName), std::move(captions));
        ui().settle();
    }

    /// The caption, with a star when it is dimmed.
    std::string shownName() const {
        // An alpha of 160 is what counts as dimmed, and a dimmed name means the sound no longer
        // matches its preset.
        const gui::Text& caption = button(HeaderButton::presetName).caption();
        return caption.text.get() + (caption.colour->a == 160 ? "*" : "");
    }

    // Compares the latest message and takes all of them away, so a second call answers only for
    // what was said since. Without that, an old message could satisfy a later check.
    bool wasTold(std::string_view beginning) {
        const Lines messages = std::exchange(ui().messages, {});
        return !messages.empty() && messages.back().starts_with(beginning);
    }

    // The trailing backslash lets the tests append file and folder names directly.
    const std::string folder = sandbox.path("Presets\\");
    AbstractPluginParameter& level = parameters.inputLevel;
};

TEST_F(Presets, TheMenuListsTheTreeAndChecksTheWayToTheCurrentOne) {
    pick({"Dub", "Wide"});
    EXPECT_EQ(
        menuOf(button(HeaderButton::presetName)),
        (Lines{"Dub [x]", "Dub/Deep", "Dub/Wide [x]", "Empty", "Empty/(No Presets) [off]", "Plain", "-", "Save As...",
               "-", "Options", "Options/View Bank/Program Numbers", "Options/-", "Options/Save As Default", "Options/-",
               "Options/Change Preset Folder...", "Options/Restore Factory Presets"}));

    // The added folder points at Empty, so its section too has nothing but the disabled
    // placeholder. The setting on the next line brings in the Save item above Save As.
    plugin.getPresetManager().addFolder(folder + "Empty", "V1 Preset Folder");
    plugin.settings().savePresetItemEnabled = true;
    pick({"Options", "View Bank/Program Numbers"});
    Lines menu = menuOf(button(HeaderButton::presetName));
    // Keeps the entries up to Save As; the Options submenu was compared above. The program numbers
    // run on across folders in menu order, so Plain gets 0/2 after the two in Dub.
    menu.resize(12);
    EXPECT_EQ(menu, (Lines{"Dub [x]", "Dub/(0/0) Deep", "Dub/(0/1) Wide [x]", "Empty", "Empty/(No Presets) [off]",
                           "(0/2) Plain", "-", "V1 Preset Folder", "V1 Preset Folder/(No Presets) [off]", "-", "Save",
                           "Save As..."}));
}

TEST_F(Presets, ChoosingAndSteppingLoadThemAsUndoSteps) {
    pick({"Dub", "Deep"});
    EXPECT_EQ(shownName(), "Deep");
    // The control in the window has to follow the load too, not just the parameter behind it:
    // 15000 is its value for Deep's level of -6.
    EXPECT_EQ(controlOf(level).value, 15000);

    // Starting on Deep, three steps forward give Wide, Plain and, past the end, Deep again. The
    // step back wraps round to Plain, and undo takes back that last step, which returns to Deep.
    std::string visited;
    for (const auto role : {HeaderButton::nextPreset, HeaderButton::nextPreset, HeaderButton::nextPreset,
                            HeaderButton::previousPreset, HeaderButton::undo}) {
        ui().click(button(role));
        ui().settle();
        visited += shownName() + " ";
    }
    EXPECT_EQ(visited, "Wide Plain Deep Plain Deep ");

    automate(level, 1);
    EXPECT_EQ(shownName(), "Deep*");
    // No file goes by this name, so there is no place in the tree to step from. The click must
    // load nothing, and the level keeps the automated 1.
    plugin.setPresetName("Named by the host");
    ui().click(button(HeaderButton::nextPreset));
    EXPECT_EQ(level.getValue(), 1);
}

TEST_F(Presets, ACorruptOneIsReportedAndChangesNothing) {
    // Deep is what the next button reaches from Plain, by wrapping from the last preset to the
    // first. Its file is replaced after the folder was scanned, so it is still listed and fails
    // when it is read.
    support::putFile(folder + "Dub\\Deep.kvp", "rubbish");
    ui().click(button(HeaderButton::nextPreset));
    EXPECT_TRUE(wasTold("The preset file could not be opened."));
    EXPECT_EQ(shownName(), "Plain");
    // A failed load must not leave an undo step that would change nothing.
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(Presets, SavingMakesTheFileTheCurrentPreset) {
    automate(level, 3);
    ui().answerNextDialog(folder + "Mine.kvp");
    pick({"Save As..."});
    EXPECT_EQ(shownName(), "Mine");
    EXPECT_EQ(ui().dialogs.at(0).folder, folder);
    EXPECT_EQ(ui().dialogs.at(0).filter, "Korvane Presets (*.kvp)|*.kvp|All Files (*.*)|*.*");
    EXPECT_EQ(ui().dialogs.at(0).defaultExtension, "kvp");

    // Save writes 4 over Mine, and Save As Default then puts 5 in a file of its own. Going back to
    // Mine must give 4: a 3 would mean that Save wrote nothing, a 5 that the default went into
    // Mine.
    plugin.settings().savePresetItemEnabled = true;
    automate(level, 4);
    pick({"Save"});
    automate(level, 5);
    pick({"Options", "Save As Default"});
    EXPECT_EQ(shownName(), "Default Setting");
    pick({"Mine"});
    EXPECT_EQ(level.getValue(), 4);
    // A newly made plugin starts from the default just saved, hence 5.
    EXPECT_EQ(LumarisPlugin().parameters.inputLevel.getValue(), 5);

    // No answer is prepared for the dialog this opens, and backing out of it must not be reported
    // as an error.
    plugin.setPresetName("Named by the host");
    pick({"Save"});
    EXPECT_EQ(ui().dialogs.size(), 2u) << "A name without a file is saved through the dialog";
    EXPECT_EQ(ui().messages, Lines{});
}

TEST_F(Presets, AFailedSaveIsReportedAndLeavesTheSoundModified) {
    plugin.settings().savePresetItemEnabled = true;
    // The file has to exist before it can be made read-only. Each command then meets its own
    // obstacle: Save the locked Plain, Save As a folder that does not exist, and Save As Default
    // this file.
    support::putFile(folder + "Default Setting.kvp", "");
    support::makeReadOnly(folder + "Default Setting.kvp");
    support::makeReadOnly(folder + "Plain.kvp");
    automate(level, 3);
    ui().answerNextDialog(folder + "Missing\\Mine.kvp");

    for (const Lines& command : {Lines{"Save"}, {"Save As..."}, {"Options", "Save As Default"}}) {
        pick(command);
        EXPECT_TRUE(wasTold("The preset could not be saved.")) << command.back();
        // The star must stay, since the level of 3 has not reached a file, and the name must not
        // move to the one that failed.
        EXPECT_EQ(shownName(), "Plain*");
    }
}

TEST_F(Presets, OnlyADialogRescansTheFolderOrChangesIt) {
    // Entries in subfolders carry their path, as in "Dub/Deep", so a bare name matches at the top
    // level alone.
    const auto isListed = [this](const char* name) {
        return std::ranges::count(menuOf(button(HeaderButton::presetName)), name) == 1;
    };
    // Written behind the manager's back: opening the menu does not look at the disk again, but the
    // Save As dialog does, even when nothing is chosen in it.
    support::putFile(folder + "Added.kvp", "");
    EXPECT_FALSE(isListed("Added"));
    pick({"Save As..."});
    EXPECT_TRUE(isListed("Added"));

    // With Dub as the root, Deep moves up to the top level and loses its prefix, while Added lies
    // outside the new root.
    ui().answerNextDialog(folder + "Dub");
    pick({"Options", "Change Preset Folder..."});
    EXPECT_TRUE(isListed("Deep"));
    EXPECT_FALSE(isListed("Added"));
}

TEST_F(Presets, TheFactoryOnesAreRestoredAfterAsking) {
    const std::string defaultPath = folder + "Default Setting.kvp";
    // The archive stands in for the built-in resource and holds one preset, a copy of Plain's
    // bytes under the default name.
    SetupArchiveWriter archive;
    archive.addFile("FactoryPresets\\Default Setting.kvp", readFile(folder + "Plain.kvp").value());
    support::overrideResource("WindowsSetupDocs", archive.bytes());
    const Lines restore{"Options", "Restore Factory Presets"};
    // The question is recorded as a message even when it is declined, and declining must leave the
    // disk as it was.
    ui().cancelConfirmations = true;
    pick(restore);
    EXPECT_TRUE(wasTold("Are you sure"));
    EXPECT_FALSE(fileExists(defaultPath));

    ui().cancelConfirmations = false;
    pick(restore);
    EXPECT_TRUE(wasTold("Are you sure"));
    // The restored file must be in the menu straight away, without a dialog to rescan the folder
    // first.
    pick({"Default Setting"});

    // Now the file exists and cannot be overwritten. The error has to follow the question, because
    // wasTold looks at the last message.
    support::makeReadOnly(defaultPath);
    pick(restore);
    EXPECT_TRUE(wasTold("Error: Unable to restore all factory presets."));
}

TEST_F(Presets, TheHostMayCloseTheEditorUnderADialog) {
    support::putFile(folder + "Dub\\Deep.kvp", "rubbish");
    for (const Lines& command : {Lines{"Dub", "Deep"},
                                 {"Save As..."},
                                 {"Options", "Change Preset Folder..."},
                                 {"Options", "Restore Factory Presets"}}) {
        reopen();
        ui().answerNextDialog(folder + "Empty");
        // The menu is itself the first modal. The outer function runs there and arms the inner
        // one, which closes the window under the second modal: the error message, the folder or
        // file dialog, or the question.
        ui().duringNextModal = [this] { ui().duringNextModal = [this] { close(); }; };
        // Calls choose directly, since pick would go on to settle a window that is already closed.
        choose(button(HeaderButton::presetName), command);
        EXPECT_FALSE(isOpen());
    }
    // The folder dialog did get an answer, but it must not count once the window is gone. The
    // three entries are Dub, Empty and Plain.
    EXPECT_EQ(plugin.getPresetManager().rootPath(), folder);
    EXPECT_EQ(plugin.getPresetManager().tree()->list.size(), 3u);
}

TEST_F(Presets, ASectionSavesAndLoadsOnlyItsOwnParameters) {
    // Sections have a manager and a root of their own. This one is pointed at the empty folder, so
    // the menu starts without presets and there is no default to load.
    PresetManager& manager = plugin.getPresetManager(componentKind::delays);
    manager.rescan(folder + "Empty");
    gui::Control& sectionButton = withHint("The Section Presets button");
    AbstractPluginParameter& feedback = parameters.delays[1].feedback;
    EXPECT_EQ(menuOf(sectionButton), (Lines{"(No Presets) [off]", "-", "Save As..."}));
    EXPECT_FALSE(window().componentPresets(componentKind::delays, 0).loadDefaultPreset());

    automate(feedback, 0.5f);
    ui().answerNextDialog(manager.rootPath() + "Long.delays");
    choose(sectionButton, {"Save As..."});
    EXPECT_EQ(ui().dialogs.at(0).filter, "Korvane Component Presets (*.delays)|*.delays|All Files (*.*)|*.*");

    // Both values are changed after the save. Loading Long must bring back the feedback of 0.5 and
    // leave the filter at 1, and the load is the one undo step, as automation adds none.
    automate(feedback, 0);
    automate(parameters.filters[0].peak, 1);
    choose(sectionButton, {"Long"});
    ui().settle();
    EXPECT_EQ(controlOf(feedback).getNormalizedValue(), 0.5f);
    EXPECT_EQ(parameters.filters[0].peak.getValue(), 1);
    EXPECT_EQ(undoCount(), 1);

    // Failures in a section are reported in the same words as those of whole presets.
    support::putFile(manager.rootPath() + "Broken.delays", "rubbish");
    choose(sectionButton, {"Broken"});
    EXPECT_TRUE(wasTold("The preset file could not be opened."));
    ui().answerNextDialog(folder + "Missing\\Long.delays");
    choose(sectionButton, {"Save As..."});
    EXPECT_TRUE(wasTold("The preset could not be saved."));
}

} // namespace
} // namespace lumaris
