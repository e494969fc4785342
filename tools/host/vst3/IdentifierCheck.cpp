#include "hosts/vst3/abi/Interfaces.h"

// Plug-in and test host share their interface declarations, so a fault in turning an identifier's text into bytes
// would go unnoticed between them. Here is each identifier once more, as other hosts have it in memory.
namespace lumaris::vst3 {
namespace {

template <class Interface>
constexpr bool liesInMemoryAs(std::uint64_t firstEightBytes, std::uint64_t lastEightBytes) {
    for (int i = 0; i < 8; ++i) {
        const int shift = 56 - 8 * i;
        if (Interface::id.bytes[i] != static_cast<std::uint8_t>(firstEightBytes >> shift) ||
            Interface::id.bytes[8 + i] != static_cast<std::uint8_t>(lastEightBytes >> shift))
            return false;
    }
    return true;
}

} // namespace
} // namespace lumaris::vst3
