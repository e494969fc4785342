/*
 * Pins down the text helpers by example: conversion between UTF-8 and UTF-16, number formatting
 * and parsing, comparison without case, and splitting, replacing and prefix search. The edge cases
 * carry the contract, above all what happens to ill-formed, overlarge or empty input.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumaris {
namespace {

TEST(Text, ConvertsBetweenEncodingsAndReplacesWhatIsIllFormed) {
    EXPECT_EQ(utf8ToUtf16("aé音𝄞"), u"aé音𝄞");
    EXPECT_EQ(utf16ToUtf8(u"aé音𝄞"), "aé音𝄞");
    // Each bad sequence must shrink to a single U+FFFD and leave the z after it intact, whether it
    // is a stray continuation byte, an overlong form, a cut-off character, a surrogate or a value
    // beyond U+10FFFF.
    for (const char* illFormed : {"\x80z", "\xC0\x80z", "\xE9\x9Fz", "\xED\xA0\x80z", "\xF7\xBF\xBF\xBFz", "\xFFz"})
        EXPECT_EQ(utf8ToUtf16(illFormed), u"\uFFFDz");
    // Both unpaired surrogates are replaced, and the zero ends the text, so the y is dropped.
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xD834, u'z', 0xDD1E, 0, u'y'}), "\uFFFDz\uFFFD");
}

TEST(Text, FormatsNumbers) {
    // The "*3f" format keeps four significant digits: 5.678 has three decimals, 567.8 one and
    // 56780 none. A value that rounds to zero loses its minus sign, and NaN prints as -INF.
    const struct {
        double value;
        const char *format, *text;
    } cases[] = {{5.678, "*3f", "5.678"}, {-56.78, "*3f", "-56.78"},  {567.8, "*3f", "567.8"},
                 {56780, "*3f", "56780"}, {-0.0001, "%.3f", "0.000"}, {0.1, "%.15lg", "0.1"},
                 {INFINITY, "%f", "INF"}, {-INFINITY, "%f", "-INF"},  {NAN, "%f", "-INF"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatFloat(c.value, c.format), c.text);
}

TEST(Text, ParsesTheLeadingInteger) {
    int number = 7;
    EXPECT_FALSE(parseInt("x1", number));
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(parseInt(" -24 dB", number));
    EXPECT_EQ(number, -24);
    // Too large a number still counts as parsed, but is held at the largest int.
    EXPECT_TRUE(parseInt("99999999999999999999", number));
    EXPECT_EQ(number, INT32_MAX);
}

TEST(Text, ComparesWithoutCase) {
    EXPECT_EQ(compareNoCase("abc", "ABD"), -1);
    EXPECT_EQ(compareNoCase("abc", "ab"), 1);
    EXPECT_EQ(compareNoCase("ABC", "abc"), 0);
    EXPECT_EQ(compareNoCase("Écho", "Zebra"), 1);
}

TEST(Text, SplitsReplacesAndFindsCommonWords) {
    EXPECT_EQ(splitCommaSeparated("a,, b"), (std::vector<std::string>{"a", "", " b"}));
    EXPECT_EQ(replaceAll("a&b&", "&", "&&"), "a&&b&&");
    // A prefix ends at a space, so half a word such as "Del" or a lone word gives nothing.
    EXPECT_EQ(commonWordPrefix("Delay 1 Time", "Delay 1 Feedback"), "Delay 1 ");
    EXPECT_EQ(commonWordPrefix("Delay 1 Time", "Del"), "");
    EXPECT_EQ(commonWordPrefix("Delay", "Delay"), "");
}

} // namespace
} // namespace lumaris
