#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// All text inside the system is UTF-8.

namespace lumaris {

/// Both stop at the first zero and replace what is ill-formed with U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

/// Orders texts as if their ASCII letters were lower case: -1, 0 or 1.
int compareNoCase(std::string_view a, std::string_view b) noexcept;

std::string intToString(int number);

/// Reads the number at the start of a text, ignoring what follows it. Leaves `number` alone when there is none.
bool parseInt(std::string_view text, int& number);

/// For example "December 2, 2011".
std::string formatDate(const std::tm& date);

/// Prints by a printf format, without a negative zero; infinities print as "INF" and "-INF", NaN as "-INF". A format
/// such as "*3f" gives three decimals below 10 and one fewer for each further digit before the point.
std::string formatFloat(double value, std::string_view format);

/// Empty pieces are kept, and nothing is trimmed.
std::vector<std::string> splitCommaSeparated(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The leading words of `a` that `b` starts with too, each with its blank: "Delay 1 " for two parameters of delay 1.
std::string commonWordPrefix(std::string_view a, std::string_view b);

} // namespace lumaris
