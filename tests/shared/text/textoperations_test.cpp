// Cleaning and replacing decide what answers and names are stored and compared; the character
// sum decides whether a media file is accepted. Bytes above 127 must pass through untouched.
#include "textoperations.h"

#include <gtest/gtest.h>

namespace {

struct StripCase {
    const char* what;
    std::string text;
    std::string chars;
    std::string expected;
};

TEST(TextOperations, StripCharsDropsQuotesAndCharsThenCollapsesAndTrimsBlanks)
{
    // The order of steps matters: characters are dropped first, then runs of blanks collapse, then
    // the ends are trimmed. "a (b) c" shows the plain case; in "a \" b" the dropped quote leaves
    // two blanks side by side, which collapsing first would have missed.
    const StripCase cases[] = {
        {"runs of blanks become one, ends trimmed", "  a  b   c  ", "", "a b c"},
        {"listed characters dropped", "x(y)", "()", "xy"},
        {"double quote always dropped", "say \"hi\"", "", "say hi"},
        {"dropping a character can join two blanks", "a (b) c", "()", "a b c"},
        {"dropping quotes can join two blanks", "a \" b", "", "a b"},
        {"control characters trimmed at the ends only", "\t\r\na\tb\x01\r\n", "", "a\tb"},
        {"tabs are not blanks inside the text", "a\t\tb", "", "a\t\tb"},
        {"bytes above 127 kept", "caf\xe9  \xa0", "", "caf\xe9 \xa0"},
        {"a listed byte above 127 dropped", "a\xe9z", "\xe9", "az"},
        {"nothing left", " \" ", "", ""},
        {"empty", "", "abc", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stripChars(c.text, c.chars), c.expected) << c.what;
}

TEST(TextOperations, TrimTextRemovesBlanksAndControlCharactersAtBothEnds)
{
    EXPECT_EQ(trimText(" \t a b \r\n"), "a b");
    EXPECT_EQ(trimText("\x01\x20"), "");
    // Byte A0, a no-break space in many code pages, is above 127 and so is not trimmed.
    EXPECT_EQ(trimText("\xa0x\xa0"), "\xa0x\xa0");
}

struct ReplaceCase {
    const char* what;
    std::string text;
    std::string from;
    std::string to;
    std::string expected;
};

TEST(TextOperations, ReplaceAllIsLeftToRightWithoutOverlap)
{
    // The search goes on behind each replacement in the original text, so "ab" with "a" to "aa"
    // ends as "aab" instead of growing without end. An empty search text would match everywhere,
    // so it leaves the text unchanged.
    const ReplaceCase cases[] = {
        {"every occurrence", "a.b.c", ".", "\\", "a\\b\\c"},
        {"no overlap, left to right", "aaaa", "aa", "b", "bb"},
        {"odd leftover kept", "aaa", "aa", "b", "ba"},
        {"replacement is not searched again", "ab", "a", "aa", "aab"},
        {"case-sensitive", "Aa", "a", "x", "Ax"},
        {"empty from leaves the text", "abc", "", "x", "abc"},
        {"replace with nothing", "a b c", " ", "", "abc"},
        {"longer than the text", "ab", "abc", "x", "ab"},
        {"whole text", "abc", "abc", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceAll(c.text, c.from, c.to), c.expected) << c.what;
}

TEST(TextOperations, CharCodeSumTakesBytesAsSigned)
{
    // Taken as signed, FF is -1 and F3 is -13, together -14; unsigned bytes would give 498.
    EXPECT_EQ(charCodeSum("\xff\xf3"), -14);
    EXPECT_EQ(charCodeSum(""), 0);
    EXPECT_EQ(charCodeSum("GIF8"), 71 + 73 + 70 + 56);
    EXPECT_EQ(charCodeSum("\x7f\x80"), -1);
    // The explicit length keeps the zero byte and what follows it; a plain literal would end at
    // the zero and sum to 0.
    EXPECT_EQ(charCodeSum(std::string_view("\0\x01", 2)), 1);
}

} // namespace
