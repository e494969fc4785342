/*
 * Reads a variant from the library's path and derives the name suffix and the id that distinguish
 * it.
 */
#include "hosts/vst2/Variant.h"

#include "hosts/vst2/Abi.h"

namespace lumaris {

std::string Variant::nameSuffix() const {
    if (mono)
        return sideChain ? " (Mono SC)" : " (Mono)";
    return sideChain ? " (SC)" : "";
}

std::int32_t Variant::chooseUniqueId(std::string_view pluginId) const {
    // An id "Abcd" becomes "Abc2" for mono, "Abc3" for mono with side chain and "Abc4" for side
    // chain alone.
    const char last = mono ? (sideChain ? '3' : '2') : (sideChain ? '4' : pluginId[3]);
    return vst2::fourCharacterCode(pluginId[0], pluginId[1], pluginId[2], last);
}

Variant parseVariantTags(std::string_view libraryPath) {
    constexpr auto missing = std::string_view::npos;
    const auto opening = libraryPath.rfind('(');
    const auto closing = libraryPath.rfind(')');
    // A missing '(' is npos, the largest value, so the comparison catches it too.
    if (closing == missing || opening > closing)
        return {};
    const auto tags = libraryPath.substr(opening, closing - opening);
    return {.mono = tags.find("Mono") != missing, .sideChain = tags.find("SC") != missing};
}

} // namespace lumaris
