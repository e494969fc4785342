/*
 * Compiles short preset sources and checks the three things the build needs from them: the plugin
 * loads the resulting files, a mistake is reported with its line number, and equal texts give
 * equal bytes. A source is a folder name plus a text of bracketed preset names, each followed by
 * its settings; the result maps file names to contents, which go on to a sandbox file or an
 * archive.
 */
#include "tools/presets/PresetCompiler.h"
#include "tools/presets/SetupArchiveWriter.h"

#include "tests/support/base/Sandbox.h"
#include "tests/support/delay/ProductRig.h"

#include "framework/presets/Preset.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

TEST(PresetCompiler, MakesFilesThatTheProductLoads) {
    support::ProductRig rig;
    // First sets Wet Pan but Second must still load with 0.000, so no setting may leak from one
    // section to the next. Two values for Delay 1..2 are dealt out in order, 1.5 s becoming 1500.0
    // ms for Delay 1, while the lone 48 reaches Filter 2 as well.
    const auto files = PresetCompiler().compile("Dub", "[First]\nWet Pan = 1\n\n[Second]\n# Wide.\n"
                                                       "Delay 1..2 Time = 1.5 s, 20 ms\nFilter 1..2 Slope = 48\n");
    const Preset second(rig.sandbox.path("Second.kvp"));
    support::putFile(second.path, files.at("Second.kvp"));
    ASSERT_TRUE(rig.plugin.loadPreset(second));

    const support::Settings expected = {
        {"Delay 1 Time", "1500.0 ms"}, {"Delay 2 Time", "20.0 ms"}, {"Filter 2 Slope", "48"}, {"Wet Pan", "0.000"}};
    for (const auto& [name, text] : expected)
        EXPECT_EQ(rig.parameter(name).getValueText(), text);
}

TEST(PresetCompiler, NamesTheLineOfAMistake) {
    const support::Sandbox sandbox;
    PresetCompiler compiler;
    const struct {
        const char *folder, *line;
    } cases[] = {{"Dub", "Delay 3 Time = 5 ms"},
                 {"Dub", "Delay 1 Time = 6 s"},
                 {"Dub", "Wet Level = 6 dB"},
                 {"Dub", "Filter 1 Slope = 2"},
                 {"Dub", "Delay 1..2 Pan = 0, 0, 0"},
                 {"Dub", "Wet Pan: 0"},
                 {"Dub", "[Echo]"},
                 {"Dub", "[..\\Echo]"},
                 {"XLFO", "Wet Pan = 0"}};
    for (const auto& c : cases) {
        try {
            compiler.compile(c.folder, std::string("[Echo]\n\n") + c.line);
            ADD_FAILURE() << "accepted " << c.line;
        } catch (const PresetCompiler::Error& error) {
            EXPECT_EQ(error.line, 3) << c.line;
        }
    }
}

// The build packs the archive afresh each time, so it must come out the same from the same texts.
TEST(PresetCompiler, GivesTheSameBytesWhateverCameBeforeAndWhateverTheOrder) {
    const std::string plain = "[Plain]\nWet Pan = 1\n";
    const std::string busy = "[Busy]\nNum Active XLFOs = 2\nChannel Mode = Mid/Side\nDelay 1..2 Pan = -1, 1\n";
    PresetCompiler compiler;
    const auto alone = PresetCompiler().compile("Dub", plain);
    const auto first = compiler.compile("Dub", busy);
    // This compiler has just handled Busy, whose XLFO count, channel mode and pans would show up
    // here if anything were kept between calls.
    EXPECT_EQ(compiler.compile("Dub", plain), alone);

    const auto pack = [](const std::vector<std::pair<std::string, Bytes>>& files) {
        SetupArchiveWriter archive;
        for (const auto& [path, contents] : files)
            archive.addFile(path, contents);
        return archive.bytes();
    };
    const std::pair<std::string, Bytes> a{"FactoryPresets\\Dub\\Plain.kvp", alone.at("Plain.kvp")};
    const std::pair<std::string, Bytes> b{"FactoryPresets\\Basic\\Busy.kvp", first.at("Busy.kvp")};
    const std::pair<std::string, Bytes> c{"ApplicationData\\x", Bytes{1, 2}};
    EXPECT_EQ(pack({a, b, c}), pack({c, b, a}));
}

} // namespace
} // namespace lumaris
