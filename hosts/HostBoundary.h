#pragma once

#include <algorithm>
#include <string_view>
#include <type_traits>

// What both adapters need wherever a value, a text or a failure crosses to or from a host.

namespace lumaris {

/// Into 0..1; NaN becomes 0.
constexpr double clampNormalized(double value) noexcept {
    return value > 0 ? std::min(value, 1.0) : 0.0;
}

/// Copies as much as fits beside the terminator, and never half a character. Does nothing without a buffer.
void copyText(std::string_view text, char* buffer, std::size_t bufferSize) noexcept;
void copyText(std::string_view text, char16_t* buffer, std::size_t bufferSize);

template <class Character, std::size_t size>
void copyText(std::string_view text, Character (&field)[size]) {
    copyText(text, field, size);
}

/// Whether a host's text, which may be null, is the expected one.
inline bool isText(const char* text, std::string_view expected) noexcept {
    return text && text == expected;
}

/// Runs `call` and gives its answer, or `onFailure` if it throws: no exception may unwind into a host.
template <class Call, class Answer = std::invoke_result_t<Call>>
Answer shielded(std::type_identity_t<Answer> onFailure, Call&& call) noexcept {
    try {
        return call();
    } catch (...) {
        return onFailure;
    }
}

/// For calls that have no way to report a failure.
template <class Call>
void shielded(Call&& call) noexcept {
    shielded(false, [&] { return call(), true; });
}

} // namespace lumaris
