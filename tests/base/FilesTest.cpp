/*
 * Checks the file layer on real files in a sandbox folder: taking paths apart, creating and
 * listing folders, replacing files whole and reading and writing binary data. Most failures are
 * expected as a false result, an empty value or a reader that is no longer good; a missing
 * resource throws instead.
 */
#include "base/files/Files.h"

#include "base/files/BinaryDataReader.h"
#include "base/files/BinaryDataWriter.h"
#include "base/files/FileEnumerator.h"
#include "base/files/Paths.h"
#include "base/platform/Module.h"
#include "tests/support/base/Sandbox.h"

#include <gtest/gtest.h>

#include <set>

namespace lumaris {
namespace {

using Names = std::set<std::string>;

// An enumerator stands before its first entry, so next() comes before getName(). Collecting into a
// set makes the order of the listing irrelevant.
Names list(const std::string& pattern, FileEnumerator::Mode mode) {
    Names names;
    for (const auto entries = FileEnumerator::create(pattern, mode); entries->next();)
        names.insert(entries->getName());
    return names;
}

TEST(Paths, TakeNamesApart) {
    EXPECT_EQ(getBaseName(R"(C:\a.b\Echo 1.5.kvp)"), "Echo 1.5");
    EXPECT_EQ(getBaseName("Echo"), "Echo");
    EXPECT_EQ(stripExtension(R"(C:\a.b\Echo)"), R"(C:\a)");
    // An empty path stays empty, since a lone backslash would mean the root of the drive.
    EXPECT_EQ(addTrailingBackslash(""), "");
}

TEST(Files, CreatesAndListsNestedFolders) {
    const support::Sandbox sandbox;
    EXPECT_TRUE(createDirectories(sandbox.path(R"(a\ü\c\)")));
    // Folders that already exist count as success.
    EXPECT_TRUE(createDirectories(sandbox.path(R"(a\ü\c\)")));
    for (const char* name : {R"(a\één.kvp)", R"(a\two.KVP)", R"(a\other.txt)"})
        support::putFile(sandbox.path(name), "x");

    EXPECT_EQ(list(sandbox.path(R"(a\*.kvp)"), FileEnumerator::Mode::files), (Names{"één.kvp", "two.KVP"}));
    EXPECT_EQ(list(sandbox.path(R"(a\*)"), FileEnumerator::Mode::folders), (Names{".", "..", "ü"}));
    EXPECT_EQ(list(sandbox.path(R"(missing\*)"), FileEnumerator::Mode::folders), Names{});
    // A file in the place of a parent folder makes it fail.
    EXPECT_FALSE(createDirectories(sandbox.path(R"(a\other.txt\below)")));
}

TEST(Files, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    const support::Sandbox sandbox;
    const std::string path = sandbox.path("kept");
    ASSERT_TRUE(writeFile(path, Bytes{1}));
    ASSERT_TRUE(writeFile(path, Bytes{2, 3}));
    support::makeReadOnly(path);

    EXPECT_FALSE(writeFile(path, Bytes{4}));
    EXPECT_FALSE(writeFile(sandbox.path(R"(missing\file)"), Bytes{4}));
    EXPECT_EQ(readFile(path), (Bytes{2, 3}));
    // Shows that neither failed write left a temporary or partial file in the folder.
    EXPECT_EQ(list(sandbox.path("*"), FileEnumerator::Mode::files), Names{"kept"});
}

TEST(BinaryData, RoundTripsThroughAFileInLittleEndian) {
    const support::Sandbox sandbox;
    BinaryFileWriter writer(sandbox.path("data"));
    writer.writeHeader("PMap", 1);
    writer.writeString("abc");
    writer.writeInt(-2);
    writer.writeFloat(1.0f);
    // The result of the writing is known here, so commit() has to come before the file is read
    // back.
    ASSERT_TRUE(writer.commit());
    // The version and the string's length take four bytes each, and the string has no terminator.
    // -2 is 254, 255, 255, 255 with the lowest byte first.
    EXPECT_EQ(readFile(sandbox.path("data")),
              (Bytes{'P', 'M', 'a', 'p', 1, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c', 254, 255, 255, 255, 0, 0, 128, 63}));

    BinaryFileReader reader(sandbox.path("data"));
    EXPECT_EQ(reader.readHeader(), "PMap");
    EXPECT_EQ(reader.version(), 1);
    EXPECT_EQ(reader.readString(), "abc");
    EXPECT_EQ(reader.readInt(), -2);
    EXPECT_EQ(reader.readFloat(), 1.0f);
    // Reading exactly up to the end is still good; one value more yields 0 and ends that.
    EXPECT_TRUE(reader.good());
    EXPECT_EQ(reader.readInt(), 0);
    EXPECT_FALSE(reader.good());
}

TEST(BinaryData, RefusesWhatIsNotThere) {
    // Read as a length, the first four bytes claim 2^31 - 1 characters where one follows, so the
    // length must be checked against what is left.
    const Bytes overlongString{255, 255, 255, 127, 'a'};
    BinaryDataReader reader(overlongString);
    EXPECT_EQ(reader.readString(), "");
    EXPECT_FALSE(reader.good());

    EXPECT_EQ(BinaryDataReader(overlongString).readHeader(), "");
    EXPECT_FALSE(BinaryFileReader(R"(C:\missing)").good());
    EXPECT_THROW(BinaryResourceReader("Missing.png"), EResource);
}

} // namespace
} // namespace lumaris
