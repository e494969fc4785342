#pragma once

#include <memory>
#include <string>

namespace lumaris {

/// Lists the files, or the folders ("." and ".." among them), that match a pattern such as "C:\Presets\*.kvp".
class FileEnumerator {
public:
    enum class Mode { files, folders };

    static std::unique_ptr<FileEnumerator> create(const std::string& pattern, Mode mode);
    virtual ~FileEnumerator() = default;

    /// Moves to the first or next entry; false when there is none or the folder cannot be read.
    virtual bool next() = 0;

    /// The current entry's name, without its folder.
    virtual std::string getName() const = 0;
};

} // namespace lumaris
