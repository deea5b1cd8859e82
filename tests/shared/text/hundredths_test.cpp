// Marks typed by authors are stored and compared as hundredths; a wrong cut or sign changes a
// candidate's score.
#include "hundredths.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct ReadCase {
    const char* what;
    std::string text;
    std::int32_t expected;
};

TEST(Hundredths, HundredthsOfKeepsDigitsPointAndLeadingMinus)
{
    // Only two characters after the first point are used. In "1.2.3" they are "2.", which is no
    // number, so the whole mark becomes 0, while "1.23.4" keeps "23" and gives 123. A value
    // outside 32 bits also gives 0: "21474837" would need 2147483700, above the largest int32 of
    // 2147483647. A caller therefore cannot tell unreadable text from a real zero.
    const ReadCase cases[] = {
        {"two decimals", "12.34", 1234},
        {"third decimal cut, not rounded", "12.345", 1234},
        {"negative third decimal cut toward zero", "-1.239", -123},
        {"one decimal padded", "2.5", 250},
        {"whole number", "3", 300},
        {"comma is dropped, not a point", "1,5", 1500},
        {"blanks and letters dropped", " 1 0 pts", 1000},
        {"minus after a digit dropped", "5-", 500},
        {"bare fraction", "-.5", -50},
        {"minus inside dropped", "1-2", 1200},
        {"empty", "", 0},
        {"only a minus", "-", 0},
        {"only a point", ".", 0},
        {"no digits at all", "abc", 0},
        {"second point among the decimals", "1.2.3", 0},
        {"second point after the decimals is cut off", "1.23.4", 123},
        {"two points together", "1..5", 0},
        {"largest count", "21474836.47", INT32_MAX},
        {"smallest count", "-21474836.48", INT32_MIN},
        {"beyond 32 bits", "21474836.48", 0},
        {"leading zeros", "007.5", 750},
        {"negative whole number", "-7", -700},
        {"negative zero", "-0", 0},
        {"largest seven-digit whole", "9999999", 999999900},
        {"eight-digit whole", "21474836", 2147483600},
        {"whole beyond 32 bits", "21474837", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hundredthsOf(c.text), c.expected) << c.what;
}

struct TextCase {
    std::int32_t count;
    std::string full;
    std::string shortText;
};

TEST(Hundredths, TextsWithTwoDecimalsAndShortened)
{
    // The sign needs its own handling: -7 divided by 100 is 0, which would lose the minus of
    // "-0.07". INT32_MIN is listed because its positive counterpart does not fit in 32 bits.
    const TextCase cases[] = {
        {5, "0.05", "0.05"},
        {123, "1.23", "1.23"},
        {0, "0.00", "0"},
        {-7, "-0.07", "-0.07"},
        {150, "1.50", "1.5"},
        {100, "1.00", "1"},
        {-250, "-2.50", "-2.5"},
        {1000, "10.00", "10"},
        {-9999, "-99.99", "-99.99"},
        {INT32_MAX, "21474836.47", "21474836.47"},
        {INT32_MIN, "-21474836.48", "-21474836.48"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hundredthsText(c.count), c.full) << c.count;
        EXPECT_EQ(hundredthsShortText(c.count, 2), c.shortText) << c.count;
    }
}

// The second argument is the most trailing zeros that may go. For 100, one gives "1.0" and two
// give "1", the point leaving with the last decimal.
TEST(Hundredths, ShortTextDropsAtMostKZerosAndNeverDigitsBeforeThePoint)
{
    EXPECT_EQ(hundredthsShortText(100, 0), "1.00");
    EXPECT_EQ(hundredthsShortText(100, 1), "1.0");
    // A limit above two must stop at the point; cutting on would turn 10 into 1.
    EXPECT_EQ(hundredthsShortText(1000, 5), "10");
    EXPECT_EQ(hundredthsShortText(0, 5), "0");
    // A negative limit drops nothing, like 0.
    EXPECT_EQ(hundredthsShortText(120, -1), "1.20");
}

TEST(Hundredths, NormalisingAStoredMark)
{
    // What the editors store for a typed mark.
    EXPECT_EQ(hundredthsShortText(hundredthsOf("2.50"), 2), "2.5");
    // The third decimal is already cut when the count is made, so the text shows 1.23 and not
    // 1.24.
    EXPECT_EQ(hundredthsShortText(hundredthsOf("1.239"), 2), "1.23");
    EXPECT_EQ(hundredthsShortText(hundredthsOf("three"), 2), "0");
    EXPECT_EQ(hundredthsText(hundredthsOf("1")), "1.00");
}

} // namespace
