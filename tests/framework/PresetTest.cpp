/*
 * Checks how presets travel between files, the plugin and the preset list. The first group drives
 * a whole plugin: it writes bytes to a path, loads them, and compares the parameter values, the
 * preset on record and the notices sent to host and editor. In its value lists level comes first
 * and mode second, starting at 0.25 and 2. The second group gives a preset manager empty files,
 * since names and folders alone decide the order, the program numbers and the stepping.
 */
#include "base/files/Files.h"
#include "framework/presets/PresetManager.h"
#include "tests/support/base/Sandbox.h"
#include "tests/support/framework/TestPlugin.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

using support::presetFile;
using support::putFile;
using Values = std::vector<float>;

class Presets : public testing::Test {
protected:
    Presets() {
        createDirectories(sandbox.path());
        plugin.getPresetManager().rescan(sandbox.path());
    }

    // Rewrites the file before each load, so content left by an earlier call cannot influence the
    // result.
    bool load(const Bytes& file) {
        putFile(preset.path, file);
        return plugin.loadPreset(preset);
    }

    Values values() const { return plugin.captureState().values; }

    support::Sandbox sandbox;
    support::TestPlugin plugin;
    // The accented letter and the CJK character take saving, loading and the search by name
    // through a path outside ASCII.
    const Preset preset{sandbox.path("Écho 音.kvp")};
};

TEST_F(Presets, AreSavedAsPlainValuesAndBecomeCurrent) {
    plugin.level.setValue(1);
    support::NoticeLog notices(plugin);
    ASSERT_TRUE(plugin.savePreset(preset));

    // Little-endian layout: four identifier bytes, two integers for the version and the number of
    // values (both 5 here), then one float per parameter. 00 00 80 3F is the level of 1 and 00 00
    // 00 40 the mode of 2, which makes 12 + 5 * 4 = 32 bytes.
    const Bytes expected{'T', 'e', 's', 't',  5, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0x80, 0x3F,
                         0,   0,   0,   0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0};
    EXPECT_EQ(readFile(preset.path), expected);
    EXPECT_EQ(notices.take(), "host preset, editor preset");
    EXPECT_EQ(plugin.currentPreset().name(), "Écho 音");
    EXPECT_FALSE(plugin.currentPreset().isModified());
    EXPECT_TRUE(plugin.getPresetManager().findByName("Écho 音"));
}

TEST_F(Presets, AFailedSaveKeepsTheFileAndTheRecord) {
    // Eight bytes that no preset could consist of, so the size check below shows whether the
    // refused save touched the file. The second attempt fails for another reason, a folder that
    // does not exist.
    putFile(preset.path, "precious");
    support::makeReadOnly(preset.path);
    plugin.level.setValue(1);

    EXPECT_FALSE(plugin.savePreset(preset));
    EXPECT_FALSE(plugin.savePreset(Preset(sandbox.path("Missing\\Echo.kvp"))));
    EXPECT_EQ(readFile(preset.path)->size(), 8u);
    EXPECT_EQ(plugin.currentPreset().name(), "");
    EXPECT_TRUE(plugin.currentPreset().isModified());
}

TEST_F(Presets, LoadAtOnceWithOneNoticeAndSpareTheKeptParameters) {
    // The engine takes up the old level of 0.25 first. Without this block, the last check could
    // not tell a jump to 0.75 from a glide towards it.
    plugin.render(1);
    support::NoticeLog notices(plugin);
    ASSERT_TRUE(load(presetFile("Test", 5, {0.75f, 4, 1, 1, 0})));

    // The third value is 1 in the file but stays 0 in the plugin, because loading a preset passes
    // over a kept parameter.
    EXPECT_EQ(values(), (Values{0.75f, 4, 0, 1, 0}));
    EXPECT_EQ(notices.take(), "host -1, editor -1, host preset, editor preset");
    EXPECT_EQ(plugin.currentPreset().path(), preset.path);
    EXPECT_FALSE(plugin.currentPreset().isModified());
    EXPECT_EQ(plugin.render(1).front(), 0.75f);
}

TEST_F(Presets, SurplusValuesAreIgnoredAndMissingOnesGetDefaults) {
    // The last argument overrides the number of values noted in the file. 1000 is accepted
    // although seven follow, because the five that the plugin needs are there.
    ASSERT_TRUE(load(presetFile("Test", 5, {0.5f, 3, 0, 1, 0, 7, 7}, 1000)));
    EXPECT_EQ(values(), (Values{0.5f, 3, 0, 1, 0}));
    // Here the noted number is smaller than the content: only the first value counts. Both fours
    // are ignored, and mode returns to its default of 2.
    ASSERT_TRUE(load(presetFile("Test", 5, {1, 4, 4}, 1)));
    EXPECT_EQ(values(), (Values{1, 2, 0, 0, 0}));
}

TEST_F(Presets, ADamagedOrForeignFileChangesNothing) {
    const Values stored{1, 4, 0, 1, 0};
    std::vector<Bytes> files{presetFile("Else", 5, stored), presetFile("Test", 5, stored, -1)};
    // Versions other than 5 are refused, older as well as newer ones. An older one needs a preset
    // map to be opened.
    for (const int version : {-1, 0, 3, 6})
        files.push_back(presetFile("Test", version, stored));
    // Adds each shorter beginning of a valid file, from 31 bytes down to none. A file that
    // announces five values but holds fewer has to fail as a whole instead of being filled up with
    // defaults.
    for (Bytes cut = presetFile("Test", 5, stored); !cut.empty();) {
        cut.pop_back();
        files.push_back(cut);
    }

    // Mode 0 differs from both the default 2 and the stored 4, so neither a reset nor a partial
    // load could go unnoticed. It is set before the log starts, which keeps its own notices out.
    plugin.mode.setValue(0);
    const Values before = values();
    support::NoticeLog notices(plugin);
    EXPECT_FALSE(plugin.loadPreset(preset)) << "no file at all";
    for (const Bytes& file : files)
        EXPECT_FALSE(load(file)) << file.size() << " bytes";
    EXPECT_EQ(values(), before);
    EXPECT_EQ(notices.take(), "");
}

TEST_F(Presets, AComponentPresetHoldsOnlyItsCollectionAndGlides) {
    ParameterCollection& tone = plugin.componentCollections(support::TestPlugin::toneKind).front();
    const std::string path = plugin.getPresetManager(support::TestPlugin::toneKind).rootPath() + "Größe.tone";
    ASSERT_TRUE(tone.save(path, 1));
    // The collection has an order of its own, mode before level. That is why {4, 1} in the file
    // below arrives as 1, 4 in the plugin's order.
    EXPECT_EQ(readFile(path), presetFile("Test", 1, {2, 0.25f}));

    plugin.render(1);
    putFile(path, presetFile("Test", 1, {4, 1}));
    EXPECT_FALSE(tone.load(path, 2));
    ASSERT_TRUE(tone.load(path, 1));
    EXPECT_EQ(values(), (Values{1, 4, 0, 0, 0}));
    // A jump would give 1 at once, while a glide has hardly left 0.25 by the second sample.
    // Loading a whole preset jumps instead.
    EXPECT_LT(plugin.render(2).back(), 0.3f);
}

TEST_F(Presets, NewInstancesStartFromTheUsersOwnDefault) {
    // The default is found by its name even in a subfolder, but only after a rescan, because the
    // file was put there behind the manager's back.
    putFile(sandbox.path("Factory\\Default Setting.kvp"), presetFile("Test", 5, {0.5f}));
    plugin.getPresetManager().rescan();
    EXPECT_EQ(support::TestPlugin().level.getValue(), 0.5f);

    plugin.level.setValue(1);
    // The comparison below covers the whole state, so a new instance must take this switch from
    // the default preset too.
    plugin.keptSwitch.setTypedValue(true);
    ASSERT_TRUE(plugin.saveAsDefault());
    const support::TestPlugin next;
    EXPECT_EQ(next.captureState().values, values());
    EXPECT_EQ(next.currentPreset().name(), "Default Setting");
}

TEST_F(Presets, AHostRenamesTheSoundUnlessItOnlyCutTheNameShort) {
    ASSERT_TRUE(plugin.savePreset(Preset(sandbox.path("Long Echoes.kvp"))));
    // The second argument is the longest name the host can hold. Eight characters that fill this
    // limit and begin the current name count as a cut copy, so the preset stays as it is.
    plugin.setPresetName("Long Ech", 8);
    EXPECT_EQ(plugin.currentPreset().name(), "Long Echoes");

    // Without a limit the same text is a new name. The sound then no longer belongs to a file, and
    // its path is emptied.
    plugin.setPresetName("Long Ech");
    EXPECT_EQ(plugin.currentPreset().name(), "Long Ech");
    EXPECT_EQ(plugin.currentPreset().path(), "");

    // A name that the manager knows brings the path of that file back.
    plugin.setPresetName("Long Echoes");
    EXPECT_EQ(plugin.currentPreset().path(), sandbox.path("Long Echoes.kvp"));
}

class PresetFolders : public testing::Test {
protected:
    void put(std::initializer_list<std::string> paths) const {
        for (const std::string& path : paths)
            putFile(sandbox.path(path), "");
    }

    support::Sandbox sandbox;
    PresetManager manager{"", ".kvp"};
};

TEST_F(PresetFolders, SubfoldersComeFirstAndUnderscoresFirstAmongThem) {
    // Covers the sorting rules at once: _Zoo precedes A, t1 in a subfolder precedes a1 beside it,
    // and notes.txt is dropped for its extension. The underscore only affects the order and is
    // missing from the displayed name.
    put({"r2.kvp", "R1.kvp", "notes.txt", "b\\b1.kvp", "A\\a1.kvp", "A\\Tief ü\\t1.kvp", "_Zoo\\z1.kvp"});
    manager.rescan(sandbox.path());

    const auto tree = manager.tree();
    std::string labels;
    for (const Preset& preset : tree->list)
        labels += preset.label + ' ';
    EXPECT_EQ(labels, "(0/0) z1 (0/1) t1 (0/2) a1 (0/3) b1 (0/4) R1 (0/5) r2 ");
    EXPECT_EQ(tree->root.subfolders.front().name, "Zoo");
    EXPECT_EQ(tree->root.presets.front().label, "(0/4) R1");
    EXPECT_FALSE(manager.findByName("r1"));

    // With a depth of 0 the folder keeps its name but is not searched, so z1 does not appear.
    const auto unscanned = PresetFolder::scan(sandbox.path("_Zoo"), ".kvp", 0);
    EXPECT_TRUE(unscanned.isEmpty());
    EXPECT_EQ(unscanned.name, "Zoo");
}

TEST_F(PresetFolders, ProgramsAreNumberedInBanks) {
    // 130 names of equal length, so that alphabetical order is numerical order. A bank holds 128
    // programs: program 127 of bank 0 is 100 + 127 = 227, and program 1 of bank 1 is 100 + 129 =
    // 229, the last one.
    for (int i = 100; i < 230; ++i)
        put({std::to_string(i) + ".kvp"});
    manager.rescan(sandbox.path());

    EXPECT_EQ(manager.getPresetByProgram(0, 127)->label, "(0/127) 227");
    EXPECT_EQ(manager.getPresetByProgram(1, 1)->label, "(1/1) 229");
    EXPECT_FALSE(manager.getPresetByProgram(1, 2));
}

TEST_F(PresetFolders, SteppingStaysInTheMainTreeButMayLeaveAnExtraFolder) {
    put({"Main\\m1.kvp", "Main\\m2.kvp", "Main\\m3.kvp", "Old\\x1.kvp", "Old\\x2.kvp"});
    manager.addFolder(sandbox.path("Old"), "");
    manager.rescan(sandbox.path("Main"));

    using enum PresetManager::Direction;
    // The main presets wrap among themselves, so m3 leads to m1 and not to x1. From the extra
    // folder the way goes on through the whole list, m1 m2 m3 x1 x2: x2 runs over its end to m1,
    // and x1 steps back to m3. Nothing leads from the main tree into the extra folder.
    const struct {
        const char* from;
        PresetManager::Direction direction;
        const char* to;
    } cases[] = {{"m1", next, "m2"}, {"m3", next, "m1"}, {"m1", previous, "m3"},
                 {"x1", next, "x2"}, {"x2", next, "m1"}, {"x1", previous, "m3"}};
    for (const auto& c : cases)
        EXPECT_EQ(manager.getNeighbour(manager.findByName(c.from)->path, c.direction)->name, c.to) << c.from;
    EXPECT_FALSE(manager.getNeighbour("", next));
}

} // namespace
} // namespace lumaris
