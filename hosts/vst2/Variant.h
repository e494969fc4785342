#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumaris {

/// Which of the four VST 2.4 plug-ins a copy of the library is. A user picks one by renaming the file, for example to
/// "Lumaris (SC).dll"; hosts tell them apart by name and id.
struct Variant {
    /// Changes only the name and the id.
    bool mono = false;
    bool sideChain = false;

    /// Such as " (Mono SC)"; empty for the plain variant.
    std::string nameSuffix() const;
    /// The product's four-character id, in which a variant replaces the last character.
    std::int32_t chooseUniqueId(std::string_view pluginId) const;
};

/// Looks for "Mono" and "SC" in the last pair of parentheses anywhere in the path.
Variant parseVariantTags(std::string_view libraryPath);

} // namespace lumaris
