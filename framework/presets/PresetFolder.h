#pragma once

#include "framework/presets/Preset.h"

#include <string_view>
#include <vector>

namespace lumaris {

/// A folder of presets as it was found on disk. Subfolders and presets are sorted by name, ignoring case.
struct PresetFolder {
    /// A folder that cannot be read is empty. So are the subfolders reached after `budgetMs` has run out, which keeps a
    /// huge or slow tree from blocking the host.
    static PresetFolder scan(const std::string& folderPath, std::string_view extension, int budgetMs);

    bool isEmpty() const { return subfolders.empty() && presets.empty(); }

    /// Ends in a backslash, unless it is empty.
    std::string path;
    std::string name;
    /// Its name on disk begins with an underscore, which is not shown and puts it before the other folders.
    bool sortsFirst = false;
    std::vector<PresetFolder> subfolders;
    std::vector<Preset> presets;
};

} // namespace lumaris
