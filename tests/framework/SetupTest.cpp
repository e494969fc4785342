/*
 * Checks what plugin instances read from and write to the registry and data folder, and how a
 * setup archive is unpacked. The first group stores registry values, creates short-lived instances
 * and looks at the effect and at what they leave behind; settings and controller map are shared
 * between living instances, so the moment an instance closes matters. The second group builds an
 * archive in memory, alters bytes where needed and extracts one top-level folder into the sandbox.
 */
#include "base/files/Files.h"
#include "base/settings/RegistrySerializers.h"
#include "framework/setup/PluginGlobals.h"
#include "tests/support/base/Sandbox.h"
#include "tests/support/framework/TestPlugin.h"
#include "tools/presets/SetupArchiveWriter.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

using support::putFile;
using support::TestPlugin;

class Settings : public testing::Test {
protected:
    // Declared first, so the sandbox is there before the registry objects and outlives them.
    support::Sandbox sandbox;
    RegistryReader stored{"Software\\Korvane\\Lumaris\\2.0"};
    RegistryWriter store{"Software\\Korvane\\Lumaris\\2.0"};
    const VersionInfo product{"Lumaris"};
};

TEST_F(Settings, EachNewVersionWelcomesTheUserOnce) {
    for (const auto& [storedVersion, welcomes] : {std::pair{"2.12", true}, {"2.13", false}}) {
        store.serializeString("CurrentVersion", storedVersion);
        // The hint is switched off in both rounds. An older stored version switches it on again;
        // with 2.13 already stored the user's choice stands.
        store.boolValue("showWelcomeHint", false, false);
        EXPECT_EQ(TestPlugin().settings().showWelcomeHint, welcomes);
        EXPECT_EQ(stored.serializeString("CurrentVersion", ""), "2.13");
    }
}

TEST_F(Settings, AChangeIsSavedAtOnceEvenAfterTheFirstInstanceClosed) {
    auto first = std::make_unique<TestPlugin>();
    const TestPlugin second;
    first.reset();
    // -1 is the fallback for a missing value: closing the first instance has written nothing.
    EXPECT_EQ(stored.intValue("ViewProgramNumbersEnabled", -1, -1), -1);

    // One change writes the whole set, including settings that still have their defaults.
    second.settings().viewProgramNumbers = true;
    const std::pair<const char*, int> expected[] = {
        {"ConserveMemory", 0},       {"CorrectDigiProductIds", 1},     {"SavePresetItemEnabled", 0},
        {"showInteractiveHelp", 1},  {"ViewProgramNumbersEnabled", 1}, {"showWelcomeHint", 1},
        {"ShowComponentDisplays", 1}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(stored.intValue(key, -1, -1), value) << key;
}

TEST_F(Settings, ConserveMemoryShrinksTheBlock) {
    // The setting is limited to the range 0 to 2, and each step halves the block of 128 samples.
    // So -2 acts as 0 and gives 128, and 9 acts as 2 and gives 32.
    for (const auto& [setting, blockSize] : {std::pair{-2, 128}, {1, 64}, {2, 32}, {9, 32}}) {
        store.intValue("ConserveMemory", setting, 0);
        EXPECT_EQ(TestPlugin().environment().maximumBlockSize(), blockSize) << setting;
    }
    // The value 1 would give 64 as a number. Stored as a string it has the wrong type, and the
    // default applies.
    store.serializeString("ConserveMemory", "1");
    EXPECT_EQ(TestPlugin().environment().maximumBlockSize(), 128) << "a mistyped value is ignored";
}

TEST_F(Settings, APresetFolderThatIsNoneGivesWayToTheDefault) {
    putFile(sandbox.path("Meine Klänge\\a.kvp"), "");
    const std::pair<std::string, std::string> cases[] = {
        {sandbox.path("Meine Klänge"), sandbox.path("Meine Klänge\\")},
        {sandbox.path("Gone"), product.getDefaultPresetFolder()},
        {sandbox.path("Meine Klänge\\a.kvp"), product.getDefaultPresetFolder()},
        {"", product.getDefaultPresetFolder()}};
    // The folder in use is also written back, so a missing folder, or a file in its place, is
    // replaced in the registry. A valid folder gains its closing backslash.
    for (const auto& [folder, used] : cases) {
        store.serializeString("PresetFolder", folder);
        EXPECT_EQ(TestPlugin().getPresetManager().rootPath(), used);
        EXPECT_EQ(stored.serializeString("PresetFolder", ""), used);
    }
}

TEST_F(Settings, TheFirstVersionsPresetsAreListedIfItLeftAFolder) {
    EXPECT_TRUE(TestPlugin().getPresetManager().tree()->extraFolders.empty());

    putFile(sandbox.path("Vintage.kvp"), "");
    RegistryWriter("Software\\Korvane\\Lumaris\\1.0").serializeString("PresetFolder", sandbox.path());
    // The tree is read after the temporary instance that supplied it is gone, so it must not
    // depend on that instance.
    const auto tree = TestPlugin().getPresetManager().tree();
    ASSERT_EQ(tree->extraFolders.size(), 1u);
    EXPECT_EQ(tree->extraFolders.front().name, "V1 Preset Folder");
    EXPECT_EQ(tree->list.back().name, "Vintage");
}

TEST_F(Settings, InstancesShareOneControllerMapWhichTheLastOneSaves) {
    const std::string path = product.getDataFolder() + "MidiControllerMap.kvm";
    {
        const TestPlugin staying;
        // This instance closes at once, but the map lives on in the other one. The file is written
        // only when that one closes too, at the end of the block.
        TestPlugin().midiControllerMap().assign(7, 1);
        EXPECT_EQ(staying.midiControllerMap().parameterOf(7), 1);
        EXPECT_FALSE(fileExists(path));
    }
    EXPECT_TRUE(fileExists(path));
    EXPECT_EQ(TestPlugin().midiControllerMap().parameterOf(7), 1);
}

class Archive : public testing::Test {
protected:
    Archive() {
        SetupArchiveWriter writer;
        // Another folder comes first, so extraction has to skip its content to reach the wanted
        // one.
        writer.addFile("Other\\stray", large);
        writer.addFile("Sounds\\Dünn\\small", small);
        writer.addFile("Sounds\\empty", {});
        writer.addFile("Sounds\\large", large);
        archive = writer.bytes();
    }

    // The default folder name differs in case from the archived one, so these tests also rely on a
    // comparison that ignores case.
    bool extract(bool overwrite, std::string_view folder = "SOUNDS") const {
        return SetupArchive(archive, overwrite).extractTopLevelFolder(folder, sandbox.path("Out\\"));
    }

    // A missing file gives no value, an empty one gives empty bytes. The tests depend on this
    // difference.
    std::optional<Bytes> extracted(const std::string& name) const { return readFile(sandbox.path("Out\\" + name)); }

    support::Sandbox sandbox;
    const Bytes small{1, 2, 3};
    const Bytes large = Bytes(100000, 7);
    Bytes archive;
};

TEST_F(Archive, IsReadInItsDocumentedLayout) {
    // The header takes 53 bytes. An entry is a name field of 68 bytes, led by the length of the
    // name, then the packed and the unpacked size. The filler 0xEE proves that unused bytes are
    // not read.
    archive = {'K', 'S', '/', 'I', 'S', 'B', '/', '3'};
    archive.resize(53, 0xEE);
    const auto addEntry = [this](const Bytes& name, const Bytes& sizes) {
        archive.insert(archive.end(), name.begin(), name.end());
        archive.resize(archive.size() + 68 - name.size(), 0xEE);
        archive.insert(archive.end(), sizes.begin(), sizes.end());
    };
    // An unpacked size of -1 marks a folder. Its packed size spans the content: 76 bytes for the
    // entry of the file, 9 of zlib data and 76 for the closing entry, whose name is empty.
    addEntry({1, 'D'}, {76 + 9 + 76, 0, 0, 0, 255, 255, 255, 255});
    addEntry({1, 'f'}, {9, 0, 0, 0, 1, 0, 0, 0, 0x78, 0x9C, 0x4B, 0x04, 0x00, 0x00, 0x62, 0x00, 0x62});
    addEntry({0}, Bytes(8));

    EXPECT_TRUE(extract(false, "D"));
    EXPECT_EQ(extracted("f"), Bytes{'a'});
}

TEST_F(Archive, UnpacksOneFolderAndOverwritesOnlyWhenAsked) {
    putFile(sandbox.path("Out\\large"), small);
    // An existing file is no failure. Without permission to overwrite, it is kept and the result
    // is still true.
    EXPECT_TRUE(extract(false));
    EXPECT_EQ(extracted("Dünn\\small"), small);
    EXPECT_EQ(extracted("empty"), Bytes{});
    EXPECT_EQ(extracted("large"), small);
    EXPECT_FALSE(extracted("stray"));

    EXPECT_TRUE(extract(true));
    EXPECT_EQ(extracted("large"), large);
}

TEST_F(Archive, ADamagedFileDestroysNothingAndStopsNoOther) {
    // The search finds the first letter, one byte behind the length. From there 67 bytes complete
    // the name field and 4 hold the packed size, which makes 71. The unpacked size of 3 becomes 4
    // and no longer fits the data.
    constexpr int inflatedSizeAfterName = 71;
    ++archive[std::string(archive.begin(), archive.end()).find("small") + inflatedSizeAfterName];

    EXPECT_FALSE(extract(false));
    EXPECT_FALSE(extracted("Dünn\\small"));
    // The archive goes on after the damaged file, and only the result reports the failure.
    EXPECT_EQ(extracted("large"), large);

    putFile(sandbox.path("Out\\Dünn\\small"), small);
    EXPECT_FALSE(extract(true));
    EXPECT_EQ(extracted("Dünn\\small"), small);
}

TEST_F(Archive, AForeignOrCutOffArchiveWritesNothing) {
    EXPECT_FALSE(extract(true, "Missing"));
    // The last character of the signature is the format version.
    archive[7] = '4';
    EXPECT_FALSE(extract(true));
    archive[7] = '3';

    constexpr int endEntryBytes = 76;
    // First drops the closing entry of the whole archive, whose absence alone does no harm. Each
    // byte taken off after that cuts into the wanted folder, and the sizes must reveal this before
    // the first write, as not even the output folder may appear.
    for (archive.resize(archive.size() - endEntryBytes); !archive.empty();) {
        archive.pop_back();
        ASSERT_FALSE(extract(true)) << archive.size();
    }
    EXPECT_FALSE(directoryExists(sandbox.path("Out")));
}

} // namespace
} // namespace lumaris
