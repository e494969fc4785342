/*
 * Checks the content that a plugin carries as resources: factory presets, a preset map and a
 * controller map. The tests replace a resource, create an instance and look at what it installs or
 * falls back on. The fixture creates no instance itself, because starting one may already install
 * the presets, and several tests must prepare the folder first.
 */
#include "base/files/BinaryDataWriter.h"
#include "base/files/FileSystem.h"
#include "base/files/Files.h"
#include "framework/setup/PluginGlobals.h"
#include "tests/support/base/Sandbox.h"
#include "tests/support/framework/TestPlugin.h"
#include "tests/support/native/NativePlatform.h"
#include "tools/presets/SetupArchiveWriter.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

using support::presetFile;
using support::TestPlugin;

class EmbeddedContent : public testing::Test {
protected:
    EmbeddedContent() {
        SetupArchiveWriter archive;
        archive.addFile("FactoryPresets\\Default Setting.kvp", presetFile("Test", 5, {0.5f}));
        archive.addFile("ApplicationData\\Component Presets\\Tone\\Default.tone", presetFile("Test", 1, {}));
        support::overrideResource("WindowsSetupDocs", archive.bytes());
    }

    support::Sandbox sandbox;
    const std::string defaultPreset = VersionInfo("Lumaris").getDefaultPresetFolder() + "Default Setting.kvp";
};

TEST_F(EmbeddedContent, IsThereFromTheVeryFirstInstance) {
    const TestPlugin plugin;
    EXPECT_EQ(plugin.level.getValue(), 0.5f);
    EXPECT_TRUE(plugin.getPresetManager(TestPlugin::toneKind).findByName("Default"));
}

TEST_F(EmbeddedContent, ReplacesTheUsersEditsOnlyOnRequest) {
    // The user's file is there before the first instance starts, and its level of 1 must survive
    // that start.
    support::putFile(defaultPreset, presetFile("Test", 5, {1}));
    const TestPlugin plugin;
    EXPECT_EQ(plugin.level.getValue(), 1);

    EXPECT_TRUE(plugin.globals().installFactoryContent(true));
    EXPECT_EQ(TestPlugin().level.getValue(), 0.5f);
    // A file that cannot be replaced makes the whole installation report failure.
    support::makeReadOnly(defaultPreset);
    EXPECT_FALSE(plugin.globals().installFactoryContent(true));
}

TEST_F(EmbeddedContent, ComesBackOnlyIntoAnEmptyPresetFolder) {
    const std::string ownPreset = defaultPreset + ".own.kvp";
    EXPECT_EQ(TestPlugin().level.getValue(), 0.5f);

    // The default is gone under its name, but the folder still holds a preset. Nothing is
    // installed, and the level is the built-in 0.25.
    ASSERT_TRUE(replaceFile(defaultPreset, ownPreset));
    EXPECT_EQ(TestPlugin().level.getValue(), 0.25f);
    // Now the folder is empty, so the next instance installs the factory presets again.
    std::filesystem::remove(toSystemPath(ownPreset));
    EXPECT_EQ(TestPlugin().level.getValue(), 0.5f);
}

TEST_F(EmbeddedContent, APresetMapOpensAnOlderVersion) {
    BinaryDataWriter map;
    map.writeHeader("PMap", 1);
    // Stored value 0 goes to parameter 1, value 1 is dropped by the -1, and value 2 goes to
    // parameter 0. So {4, 99, 0.75} becomes a level of 0.75 and a mode of 4. Parameters 3 and 4
    // did not exist yet and get their defaults.
    for (const int word : {5, 3, /*stored*/ 1, -1, 0, /*absent*/ 3, 4})
        map.writeInt(word);
    support::overrideResource("PresetMap_Test_3.kvpresetmap", map.bytes());

    TestPlugin plugin;
    // Switched on so that the zeros expected below prove the reset of the absent parameters.
    plugin.bypassSwitch.setTypedValue(true);
    support::putFile(sandbox.path("Old.kvp"), presetFile("Test", 3, {4, 99, 0.75f}));
    ASSERT_TRUE(plugin.loadPreset(Preset(sandbox.path("Old.kvp"))));
    EXPECT_EQ(plugin.captureState().values, (std::vector<float>{0.75f, 4, 0, 0, 0}));
}

TEST_F(EmbeddedContent, AFactoryControllerMapStandsInForAMissingOne) {
    BinaryDataWriter map;
    map.writeHeader("KVCM", 1);
    // One number per controller: the parameter it moves, or -1 for none. It applies here because
    // no map has been saved yet.
    for (int controller = 0; controller < MidiControllerMap::controllerCount; ++controller)
        map.writeInt(controller == 7 ? 1 : -1);
    support::overrideResource("MidiControllerMap.kvm", map.bytes());
    EXPECT_EQ(TestPlugin().midiControllerMap().parameterOf(7), 1);
}

} // namespace
} // namespace lumaris
