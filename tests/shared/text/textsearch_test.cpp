// Where the find windows find a text decides what they select and what Replace All rewrites: a
// position one off selects the wrong characters, a missed delimiter hides a word.
#include "codepage.h"
#include "textsearch.h"

#include <gtest/gtest.h>

namespace {

struct FindCase {
    const char* what;
    std::string text;
    std::string pattern;
    bool wholeWords;
    int expected;
};

TEST(TextSearch, FindTextPosGivesTheFirstAcceptableOccurrenceCountedFromOne)
{
    const FindCase cases[] = {
        {"anywhere in a word", "concatenate", "cat", false, 4},
        {"the first of two", "abab", "ab", false, 1},
        {"none", "dog", "cat", false, 0},
        {"empty text", "", "cat", false, 0},
        {"empty pattern", "cat", "", false, 0},
        {"exact bytes: case counts", "CAT", "cat", false, 0},
        {"bytes above 127 compared as they are", "caf\xe9 au lait", "\xe9 au", false, 4},
        {"whole: before a full stop", "the cat.", "cat", true, 5},
        {"whole: between apostrophes", "'cat'", "cat", true, 2},
        {"whole: between double quotes", "say \"cat\"", "cat", true, 6},
        {"whole: the whole text", "cat", "cat", true, 1},
        {"whole: before comma, semicolon and colon", "cat, cat; cat:", "cat", true, 1},
        {"whole: a longer word is not the word", "cats", "cat", true, 0},
        {"whole: an opening bracket is no delimiter", "(cat)", "cat", true, 0},
        {"whole: a line end is no delimiter", "the cat\r\n", "cat", true, 0},
        {"whole: a comma does not start a word", "a,cat", "cat", true, 0},
        {"whole: a rejected candidate hands on to the rest", "scat cat", "cat", true, 6},
        {"whole: the rest is a text of its own", "abab", "ab", true, 3},
        {"whole: the rest starts behind the candidate", "aaa", "aa", true, 0},
    };
    for (const FindCase& c : cases)
        EXPECT_EQ(findTextPos(c.text, c.pattern, c.wholeWords), c.expected) << c.what;
}

// With case not counting, the find windows lower-case the value and the text alike.
TEST(TextSearch, LowerCasedOnBothSidesCatFindsCat)
{
    EXPECT_EQ(findTextPos(codepage::lowerCase("The CAT sat"), codepage::lowerCase("Cat"), true), 5);
    EXPECT_EQ(findTextPos("The CAT sat", "Cat", true), 0);
}

struct ReplaceInValueCase {
    const char* what;
    std::string value;
    std::string pattern;
    std::string replacement;
    bool wholeWords;
    bool matchCase;
    std::string expected;
    int count;
};

// Replace All writes what replaceInValue gives straight into the pages, with no undo step: a
// wrong count, a lost character or a loop that feeds on its own replacement would reach the file.
TEST(TextSearch, ReplaceInValueReplacesEveryOccurrenceOnce)
{
    const ReplaceInValueCase cases[] = {
        {"every occurrence", "aaa", "a", "b", false, true, "bbb", 3},
        {"whole words only", "cat cats cat.", "cat", "dog", true, true, "dog cats dog.", 2},
        {"case off: the text around keeps its case", "CAT and Cat", "cat", "dog", false, false, "dog and dog", 2},
        {"case off: only the occurrences change", "Concatenate CATS", "cat", "x", false, false, "Conxenate xS", 2},
        {"a replacement holding the text is not replaced again", "aaa", "a", "aa", false, true, "aaaaaa", 3},
        {"an empty replacement removes", "a-b-c", "-", "", false, true, "abc", 2},
        {"none", "dog", "cat", "x", false, true, "dog", 0},
        {"whole words: the rest searched as a text of its own", "abab", "ab", "x", true, true, "abx", 1},
    };
    for (const ReplaceInValueCase& c : cases) {
        const std::string comparison = c.matchCase ? c.value : codepage::lowerCase(c.value);
        const Replaced replaced = replaceInValue(c.value, comparison, c.pattern, c.replacement, c.wholeWords);
        EXPECT_EQ(replaced.value, c.expected) << c.what;
        EXPECT_EQ(replaced.count, c.count) << c.what;
    }
}

TEST(TextSearch, ReplaceInValueStopsAfterFourHundred)
{
    const std::string value(401, 'a');
    const Replaced replaced = replaceInValue(value, value, "a", "b", false);
    EXPECT_EQ(replaced.count, 400);
    EXPECT_EQ(replaced.value, std::string(400, 'b') + "a");
}

} // namespace
