/*
 * Turns files held in memory into one archive of nested lists. Adding a file only places a copy of
 * its contents in a tree of folders; the encoding waits until the bytes are asked for, which
 * leaves the tree as it is, so more files can be added afterwards. The encoding goes depth first,
 * since an entry states the size of its data before the data itself.
 */
#pragma once

#include "base/files/BinaryDataWriter.h"
#include "framework/setup/SetupArchive.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <zlib.h>

namespace lumaris {

/// Builds what a SetupArchive reads. The same files give the same bytes, in whatever order they are added.
class SetupArchiveWriter {
public:
    /// The path, such as "FactoryPresets\\Dub\\Echo.kvp", starts at a top-level folder. Its folders are made as needed.
    void addFile(std::string_view path, ByteSpan contents) {
        Folder* folder = &root_;
        // "FactoryPresets\\Dub\\Echo.kvp" takes two rounds and leaves "Echo.kvp" as the file name.
        // operator[] makes a folder on first use and finds it again later.
        for (auto end = path.find('\\'); end != std::string_view::npos; end = path.find('\\')) {
            folder = &folder->subfolders[std::string(path.substr(0, end))];
            path.remove_prefix(end + 1);
        }
        // Adding the same path again replaces the earlier contents.
        folder->files[std::string(path)].assign(contents.begin(), contents.end());
    }

    /// Throws std::length_error if a name is too long for the format.
    Bytes bytes() const {
        Bytes header(SetupArchive::headerBytes);
        std::ranges::copy(SetupArchive::magic, header.begin());

        BinaryDataWriter archive;
        archive.writeBytes(header);
        archive.writeBytes(encodeList(root_));
        return archive.bytes();
    }

private:
    struct Folder {
        std::map<std::string, Folder> subfolders;
        std::map<std::string, Bytes> files;
    };

    static Bytes encodeList(const Folder& folder) {
        BinaryDataWriter list;
        // The maps iterate in name order, which is what makes the result independent of the order
        // of adding.
        for (const auto& [name, subfolder] : folder.subfolders)
            writeEntry(list, name, encodeList(subfolder), SetupArchive::folderMark);
        for (const auto& [name, contents] : folder.files)
            writeEntry(list, name, deflated(contents), static_cast<int>(contents.size()));
        // An entry with an empty name and no data closes the list, even that of an empty folder.
        writeEntry(list, "", {}, 0);
        return list.bytes();
    }

    static void writeEntry(BinaryDataWriter& list, const std::string& name, ByteSpan data, int inflatedBytes) {
        if (name.size() > SetupArchive::nameBytes)
            throw std::length_error("Name too long for a setup archive: " + name);
        // The field has a fixed width: "Dub" is stored as 3, D, u, b and then filler. A name of
        // exactly nameBytes characters still fits, as its length stands in front and no terminator
        // follows.
        Bytes nameField(1 + SetupArchive::nameBytes);
        nameField[0] = static_cast<std::uint8_t>(name.size());
        std::ranges::copy(name, nameField.begin() + 1);

        list.writeBytes(nameField);
        list.writeInt(static_cast<int>(data.size()));
        list.writeInt(inflatedBytes);
        list.writeBytes(data);
    }

    static Bytes deflated(const Bytes& contents) {
        // An empty file gets no data at all, where zlib would still write a header and a checksum.
        if (contents.empty())
            return {};
        const auto inputBytes = static_cast<uLong>(contents.size());
        // In: the room available, here zlib's worst case. Out: the bytes really used, to which the
        // output is then cut.
        uLongf outputBytes = compressBound(inputBytes);
        Bytes output(outputBytes);
        if (compress2(output.data(), &outputBytes, contents.data(), inputBytes, Z_BEST_COMPRESSION) != Z_OK)
            throw std::runtime_error("zlib could not compress a file");
        output.resize(outputBytes);
        return output;
    }

    Folder root_;
};

} // namespace lumaris
