/*
 * Copies text into a host's fixed buffer, cut at a character boundary, with UTF-16 converted
 * before the cut.
 */
#include "hosts/HostBoundary.h"

#include "base/Text.h"

namespace lumaris {
namespace {

bool continuesCharacter(char unit) {
    return (unit & 0xC0) == 0x80;
}

bool continuesCharacter(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

template <class Unit>
void copyWholeCharacters(std::basic_string_view<Unit> text, Unit* buffer, std::size_t bufferSize) {
    if (!buffer)
        return;
    std::size_t length = std::min(text.size(), bufferSize - 1);
    // Tests the first unit left out and backs up to its character's start: "aé" takes three bytes,
    // and a buffer of 3 keeps just "a".
    while (length > 0 && length < text.size() && continuesCharacter(text[length]))
        --length;
    buffer[text.copy(buffer, length)] = 0;
}

} // namespace

void copyText(std::string_view text, char* buffer, std::size_t bufferSize) noexcept {
    copyWholeCharacters(text, buffer, bufferSize);
}

void copyText(std::string_view text, char16_t* buffer, std::size_t bufferSize) {
    copyWholeCharacters<char16_t>(utf8ToUtf16(text), buffer, bufferSize);
}

} // namespace lumaris
