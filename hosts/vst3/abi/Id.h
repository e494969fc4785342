#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lumaris::vst3 {

/// Names an interface or a class. Stored like a Windows GUID: the first three groups are little-endian.
struct Id {
    std::array<std::uint8_t, 16> bytes;

    /// From the form "{8-4-4-4-12}" in upper-case hexadecimal.
    static consteval Id parse(std::string_view text) {
        constexpr std::array<std::size_t, 16> digitsOfByte{7, 5, 3, 1, 12, 10, 17, 15, 20, 22, 25, 27, 29, 31, 33, 35};
        constexpr std::string_view digits = "0123456789ABCDEF";
        Id id{};
        for (std::size_t i = 0; i < id.bytes.size(); ++i) {
            const auto at = digitsOfByte[i];
            id.bytes[i] = static_cast<std::uint8_t>(digits.find(text[at]) * 16 + digits.find(text[at + 1]));
        }
        return id;
    }

    friend constexpr bool operator==(const Id&, const Id&) = default;
};

static_assert(sizeof(Id) == 16 && alignof(Id) == 1);

} // namespace lumaris::vst3
