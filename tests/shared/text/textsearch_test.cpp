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

} // namespace
