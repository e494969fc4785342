#pragma once

#include "base/Bytes.h"

#include <string>
#include <string_view>

namespace lumaris {

/// A tree of folders and compressed files, in which the library carries its factory content.
///
/// A header is followed by a list of entries. An entry is a name of up to 67 bytes behind its length, the size of the
/// data that follows it, and a file's inflated size or -1 for a folder. A file's data is a zlib stream, a folder's is
/// another list, and an entry without a name ends a list.
class SetupArchive {
public:
    static constexpr std::string_view magic = "KS/ISB/3";
    static constexpr std::size_t headerBytes = 53;
    static constexpr std::size_t nameBytes = 67;
    static constexpr int folderMark = -1;

    /// Borrows the bytes. Without `overwrite`, files that exist already are kept.
    SetupArchive(ByteSpan bytes, bool overwrite) : bytes_(bytes), overwrite_(overwrite) {}

    /// Unpacks what is in a top-level folder, whose name may be given in any case, into `destination`. A file that is
    /// damaged or cannot be written makes the result false, but leaves what was in its place and stops no other.
    bool extractTopLevelFolder(std::string_view name, const std::string& destination) const;

private:
    bool extractFolderEntries(ByteSpan list, const std::string& folder) const;
    bool extractFile(ByteSpan compressed, int inflatedBytes, const std::string& path) const;

    ByteSpan bytes_;
    bool overwrite_;
};

/// Unpacks a top-level folder of the archive embedded in the library. False if there is none.
bool installSetupDocs(std::string_view topLevelFolder, const std::string& destination, bool overwrite);

} // namespace lumaris
