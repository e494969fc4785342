/*
 * Converts between UTF-8 and UTF-16, and compares, parses, formats and splits text. Both
 * directions of the conversion run through one loop, which takes a code point from the front of a
 * view and appends it in the other encoding. Malformed input becomes the replacement character
 * instead of stopping the conversion. The number formatter first turns its own short notation into
 * a printf format and then prints with that.
 */
#include "base/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace lumaris {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t firstHighSurrogate = 0xD800;
constexpr char32_t firstLowSurrogate = 0xDC00;
constexpr char32_t lastSurrogate = 0xDFFF;
constexpr char32_t firstSupplementary = 0x10000;
constexpr char32_t lastCodePoint = 0x10FFFF;

/// The UTF-8 sequences with 0 to 3 continuation bytes.
constexpr struct {
    unsigned char leadMark, leadPayload;
    char32_t smallest;
} utf8Forms[] = {{0x00, 0x7F, 0}, {0xC0, 0x1F, 0x80}, {0xE0, 0x0F, 0x800}, {0xF0, 0x07, firstSupplementary}};

constexpr unsigned char continuationMark = 0x80;
constexpr unsigned char continuationPayload = 0x3F;

bool isSurrogate(char32_t code) {
    return code >= firstHighSurrogate && code <= lastSurrogate;
}

template <typename Unit>
char32_t takeUnit(std::basic_string_view<Unit>& text) {
    // Made unsigned before it widens; otherwise a char of 0x80 or more could be sign-extended and
    // match no form.
    const auto unit = static_cast<std::make_unsigned_t<Unit>>(text.front());
    text.remove_prefix(1);
    return unit;
}

bool startsWithContinuation(std::string_view text) {
    return !text.empty() && (static_cast<unsigned char>(text.front()) & ~continuationPayload) == continuationMark;
}

char32_t takeCodePoint(std::string_view& text) {
    const char32_t lead = takeUnit(text);
    for (int continuations = 0; const auto& form : utf8Forms) {
        if ((lead & ~char32_t{form.leadPayload}) == form.leadMark) {
            char32_t code = lead & form.leadPayload;
            // Stops at the first byte that is not a continuation and leaves it in the text, so a
            // cut-off sequence does not swallow the character after it. For C3 A9, the lead gives
            // 3, and 3 << 6 | 0x29 is 0xE9.
            for (; continuations > 0 && startsWithContinuation(text); --continuations)
                code = code << 6 | (takeUnit(text) & continuationPayload);
            // A count above 0 means that bytes were lacking. A code below the smallest of its form
            // was written longer than needed, such as C0 80 for 0.
            const bool valid = continuations == 0 && code >= form.smallest && code <= lastCodePoint;
            return valid && !isSurrogate(code) ? code : replacementCharacter;
        }
        ++continuations;
    }
    return replacementCharacter;
}

char32_t takeCodePoint(std::u16string_view& text) {
    const char32_t first = takeUnit(text);
    if (!isSurrogate(first))
        return first;
    // A low surrogate that comes first, or a high one without a low one behind it, is replaced
    // alone; the unit after it stays in the text and is decoded by itself.
    if (first >= firstLowSurrogate || text.empty() || text.front() < firstLowSurrogate || text.front() > lastSurrogate)
        return replacementCharacter;
    // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
    return firstSupplementary + ((first - firstHighSurrogate) << 10 | (takeUnit(text) - firstLowSurrogate));
}

void append(std::string& text, char32_t code) {
    int continuations = std::size(utf8Forms) - 1;
    // Finds the shortest form that holds the code, and ends at the latest at the first form, whose
    // smallest is 0. 0xE9 is below 0x800 but not below 0x80, so it gets one continuation and
    // becomes C3 A9.
    while (code < utf8Forms[continuations].smallest)
        --continuations;
    text += static_cast<char>(utf8Forms[continuations].leadMark | code >> (6 * continuations));
    while (continuations-- > 0)
        text += static_cast<char>(continuationMark | (code >> (6 * continuations) & continuationPayload));
}

void append(std::u16string& text, char32_t code) {
    if (code < firstSupplementary) {
        text += static_cast<char16_t>(code);
        return;
    }
    text += static_cast<char16_t>(firstHighSurrogate + ((code - firstSupplementary) >> 10));
    // The offset of 0x10000 need not be taken off here, as its low ten bits are zero.
    text += static_cast<char16_t>(firstLowSurrogate + (code & 0x3FF));
}

template <typename Result, typename View>
Result transcode(View text) {
    Result result;
    // A null unit ends the text even within the view. The loop is sure to end, because each round
    // takes at least one unit.
    while (!text.empty() && text.front() != 0)
        append(result, takeCodePoint(text));
    return result;
}

int toLowerAscii(char character) {
    const int byte = static_cast<unsigned char>(character);
    return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
}

// A format of '*', a digit count and a conversion trades decimals for integer digits: "*3f" prints
// 123.4 with "%.1f", but 1.234 with "%.3f". Any other format goes to printf unchanged, so it must
// take exactly one double.
std::string toPrintfFormat(std::string_view format, double value) {
    if (!format.starts_with('*'))
        return std::string(format);
    int decimals = 0;
    const char* const end = format.data() + format.size();
    const char* const rest = std::from_chars(format.data() + 1, end, decimals).ptr;
    // Drops one decimal for each integer digit beyond the first, but never goes below none.
    for (double magnitude = std::abs(value); decimals > 0 && magnitude >= 10; magnitude /= 10)
        --decimals;
    return "%." + intToString(decimals) + std::string(rest, end);
}

} // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    return transcode<std::u16string>(text);
}

std::string utf16ToUtf8(std::u16string_view text) {
    return transcode<std::string>(text);
}

int compareNoCase(std::string_view a, std::string_view b) noexcept {
    const auto order = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return toLowerAscii(x) <=> toLowerAscii(y); });
    return std::is_gt(order) - std::is_lt(order);
}

std::string intToString(int number) {
    return std::to_string(number);
}

bool parseInt(std::string_view text, int& number) {
    // The copy supplies the terminating null that strtoll needs and a view need not have.
    const std::string terminated(text);
    char* end = nullptr;
    const long long wide = std::strtoll(terminated.c_str(), &end, 10);
    if (end == terminated.c_str())
        return false;
    using Limits = std::numeric_limits<int>;
    // Numbers too large are limited, not refused: "3000000000" gives 2147483647. Text after the
    // digits is ignored, so "12ab" gives 12, and number is left alone when there are no digits.
    number = static_cast<int>(std::clamp<long long>(wide, Limits::min(), Limits::max()));
    return true;
}

std::string formatDate(const std::tm& date) {
    static constexpr std::array months = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    // Months count from 0; one out of range is drawn to January or December so that it cannot
    // index past the array.
    const std::string month = months[std::clamp<int>(date.tm_mon, 0, months.size() - 1)];
    return month + ' ' + intToString(date.tm_mday) + ", " + intToString(date.tm_year + 1900);
}

std::string formatFloat(double value, std::string_view format) {
    if (!std::isfinite(value))
        return value > 0 ? "INF" : "-INF";

    const std::string printfFormat = toPrintfFormat(format, value);
    // The first call only measures. A failure is reported as a negative length, which becomes an
    // empty text.
    std::string text(std::max(std::snprintf(nullptr, 0, printfFormat.c_str(), value), 0), '\0');
    std::snprintf(text.data(), text.size() + 1, printfFormat.c_str(), value);

    // A small negative value can round to zero, so "-0.00" loses its sign.
    if (text.starts_with('-') && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::vector<std::string> splitCommaSeparated(std::string_view text) {
    // Starts with one piece, so empty text gives one empty string, and "a,,b" gives "a", "" and
    // "b".
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == ',')
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    // An empty search text would match at every position. Searching on from behind the replacement
    // keeps "a" to "aa" from replacing its own result for ever.
    if (!from.empty())
        for (auto at = result.find(from); at != std::string::npos; at = result.find(from, at + to.size()))
            result.replace(at, from.size(), to);
    return result;
}

std::string commonWordPrefix(std::string_view a, std::string_view b) {
    std::size_t length = 0;
    // Only words of a with a blank behind them count, so its last word is left out even if both
    // texts are equal. "Filter Cutoff" and "Filter Type" share "Filter ", blank included.
    for (auto blank = a.find(' '); blank != std::string_view::npos; blank = a.find(' ', length)) {
        if (b.size() < blank || a.substr(length, blank - length) != b.substr(length, blank - length))
            break;
        length = blank + 1;
    }
    return std::string(a.substr(0, length));
}

} // namespace lumaris
