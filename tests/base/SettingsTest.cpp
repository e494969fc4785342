/*
 * Writes values to a registry key through RegistryWriter and expects RegistryReader to return them
 * unchanged, or to give the caller's default where a value is absent or malformed. Both are built
 * from the path of the same key, so they meet only through the registry. The remaining tests check
 * how version texts are parsed and printed, and the names, folders and key path that VersionInfo
 * builds.
 */
#include "base/VersionInfo.h"
#include "base/files/Paths.h"
#include "base/settings/RegistrySerializers.h"
#include "tests/support/base/Sandbox.h"

#include <gtest/gtest.h>

namespace lumaris {
namespace {

class RegistrySettings : public testing::Test {
protected:
    // Declared first, so it is built before the key, writer and reader and destroyed after them.
    support::Sandbox sandbox;
    RegistryKey key{RegistryRoot::currentUser, getRegistryKeyPath("Probe", 3)};
    RegistryWriter writer{key.path};
    RegistryReader reader{key.path};
};

TEST_F(RegistrySettings, ComeBackAsWritten) {
    Bytes written{0, 1, 2}, read;
    writer.bytes("Bytes", written);
    writer.intValue("Int", -7, 0);
    writer.boolValue("Bool", false, true);
    writer.doubleValue("Double", 0.1, 0);
    writer.stringValue("Text", "Écho 𝄞", "");

    reader.bytes("Bytes", read);
    EXPECT_EQ(read, written);
    // The defaults passed to the typed reads differ from the written values, so a read that fell
    // back would fail.
    EXPECT_EQ(reader.intValue("Int", 0, 0), -7);
    EXPECT_FALSE(reader.boolValue("Bool", true, true));
    EXPECT_EQ(reader.doubleValue("Double", 0, 0), 0.1);
    EXPECT_EQ(reader.serializeString("Double", ""), "0.1");
    EXPECT_EQ(reader.serializeString("Text", ""), "Écho 𝄞");
}

TEST_F(RegistrySettings, FallBackToDefaultsWhenMissingOrMalformed) {
    writer.stringValue("Text", "12 monkeys", "");
    // Two bytes are too few for a number, so the default is expected.
    writeRegistryValue(key, "ShortNumber", {RegistryValue::Type::number, {1, 2}});
    // This is "ok" in UTF-16 without the closing zero.
    writeRegistryValue(key, "Unterminated", {RegistryValue::Type::text, {'o', 0, 'k', 0}});

    for (const char* name : {"Missing", "Text", "ShortNumber"}) {
        EXPECT_EQ(reader.intValue(name, 1, 5), 5) << name;
        EXPECT_EQ(reader.doubleValue(name, 1, 2.5), 2.5) << name;
    }
    EXPECT_EQ(reader.serializeString("Unterminated", ""), "ok");
}

TEST(VersionNumber, ParsesWhatItPrints) {
    const struct {
        const char *text, *printed;
        bool valid;
    } cases[] = {{"2.13", "2.13", true},    {"3", "3.00", true},
                 {"2.1.3.0", "2.10", true}, {"2.01 beta 07 for the press", "2.01 beta 7 (press preview)", true},
                 {"2.x1", "1.00", false},   {"", "1.00", false}};
    for (const auto& c : cases) {
        VersionNumber version;
        EXPECT_EQ(version.parse(c.text), c.valid) << c.text;
        EXPECT_EQ(version.toString(), c.printed);
    }
}

TEST(VersionInfo, NamesKeyAndFoldersAfterTheVersionResource) {
    // The tm fields count months from 0 and years from 1900, so 11 and 111 mean December 2011.
    const VersionInfo info("Lumaris", {.tm_mday = 2, .tm_mon = 11, .tm_year = 111});
    EXPECT_EQ(info.getVersion().toString(), "2.13");
    EXPECT_EQ(info.getFullNameWithMajor(), "Korvane Lumaris 2");
    EXPECT_EQ(info.getRegistryKeyPath(), R"(Software\Korvane\Lumaris\2.0)");
    EXPECT_EQ(info.getDataFolder(), getAppDataFolder() + R"(\Korvane\Lumaris 2\)");
    EXPECT_EQ(info.getDefaultPresetFolder(), getDocumentsFolder() + R"(\Korvane\Lumaris 2\)");
    EXPECT_EQ(info.getReleaseDate(), "December 2, 2011");
    EXPECT_TRUE(info.getLegalNotice().starts_with("Copyright"));
}

} // namespace
} // namespace lumaris
