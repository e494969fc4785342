/*
 * Walks an archive in memory and writes one of its top-level folders to disk. The search for the
 * folder and the recursive unpacking both read their lists through readEntry, whose entries point
 * into the archive's bytes. A file is inflated whole in memory before anything is written.
 */
#include "framework/setup/SetupArchive.h"

#include "base/Text.h"
#include "base/files/BinaryDataReader.h"
#include "base/files/Files.h"
#include "base/files/Paths.h"
#include "base/platform/Module.h"

#include <algorithm>
#include <zlib.h>

namespace lumaris {
namespace {

struct Entry {
    std::string name;
    int inflatedBytes;
    ByteSpan data;

    bool isFolder() const { return inflatedBytes == SetupArchive::folderMark; }
};

/// Nothing at the end of the list, or where it is cut off, which fails the reader.
std::optional<Entry> readEntry(BinaryDataReader& list) {
    const ByteSpan nameField = list.readBytes(1 + SetupArchive::nameBytes);
    const auto dataBytes = static_cast<std::uint32_t>(list.readInt());
    const int inflatedBytes = list.readInt();
    if (!list.good() || nameField[0] == 0)
        return std::nullopt;

    // The length byte can say up to 255, but the field holds 67 characters; the clamp keeps the
    // subspan inside it.
    const ByteSpan name = nameField.subspan(1, std::min<std::size_t>(nameField[0], SetupArchive::nameBytes));
    const ByteSpan data = list.readBytes(dataBytes);
    if (!list.good())
        return std::nullopt;
    return Entry{std::string(name.begin(), name.end()), inflatedBytes, data};
}

std::optional<Bytes> inflateExactly(ByteSpan compressed, int inflatedBytes) {
    if (inflatedBytes < 0)
        return std::nullopt;
    Bytes inflated(inflatedBytes);
    if (inflated.empty())
        return inflated;

    // Room available on the way in, bytes produced on the way out. A stream longer than declared
    // fails in zlib; a shorter one, say 80 bytes where 100 are declared, gives Z_OK but fails the
    // size comparison.
    uLongf written = inflatedBytes;
    const int status = uncompress(inflated.data(), &written, compressed.data(), static_cast<uLong>(compressed.size()));
    return status == Z_OK && written == inflated.size() ? std::optional(std::move(inflated)) : std::nullopt;
}

} // namespace

bool SetupArchive::extractTopLevelFolder(std::string_view name, const std::string& destination) const {
    BinaryDataReader reader(bytes_);
    const ByteSpan header = reader.readBytes(headerBytes);
    if (!reader.good() || !std::ranges::equal(header.first(magic.size()), magic))
        return false;

    // Reading an entry also moves past its data, so a folder that does not match is skipped whole,
    // without a search inside it.
    while (const auto entry = readEntry(reader))
        if (entry->isFolder() && compareNoCase(entry->name, name) == 0)
            return extractFolderEntries(entry->data, removeTrailingBackslash(destination));
    return false;
}

bool SetupArchive::extractFolderEntries(ByteSpan list, const std::string& folder) const {
    if (!createDirectories(folder))
        return false;

    bool allExtracted = true;
    BinaryDataReader reader(list);
    while (const auto entry = readEntry(reader)) {
        const std::string path = folder + '\\' + entry->name;
        // Unlike &&, &= evaluates its right side even after a failure, so the remaining entries
        // are still unpacked.
        allExtracted &= entry->isFolder() ? extractFolderEntries(entry->data, path)
                                          : extractFile(entry->data, entry->inflatedBytes, path);
    }
    // A nameless entry ends the loop with the reader still good; a list that is cut off does not.
    return allExtracted && reader.good();
}

bool SetupArchive::extractFile(ByteSpan compressed, int inflatedBytes, const std::string& path) const {
    // A kept file counts as success, and its archived data is not inflated.
    if (!overwrite_ && fileExists(path))
        return true;
    const auto contents = inflateExactly(compressed, inflatedBytes);
    return contents && writeFile(path, *contents);
}

bool installSetupDocs(std::string_view topLevelFolder, const std::string& destination, bool overwrite) {
    const auto archive = findResource("WindowsSetupDocs");
    return archive && SetupArchive(*archive, overwrite).extractTopLevelFolder(topLevelFolder, destination);
}

} // namespace lumaris
