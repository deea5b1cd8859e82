// Number answers and display-rule ranges are compared as counts of 10^-12; a wrong cut, sign or
// "no number" result marks a candidate's answer wrongly.
#include "decimal12.h"

#include <gtest/gtest.h>

namespace {

// The count that stands for 1, so that the rows below can be written as multiples and fractions of
// it.
constexpr std::int64_t one = decimal12One;

struct ParseCase {
    const char* what;
    std::string text;
    std::int64_t expected;
};

TEST(Decimal12, ParseKeepsDigitsLeadingMinusAndFirstPoint)
{
    // Two results must stay apart: text without digits counts as 0, while empty or too long text
    // gives decimal12None. The length limit is eighteen kept characters, with minus and point
    // included: "-1234567.123456789" has exactly eighteen. Seven-digit whole parts can also fail
    // by size, as 9223372 times 10^12 fits a signed 64-bit number and 9999999 times 10^12 does
    // not.
    const ParseCase cases[] = {
        {"fraction", "1.5", one + one / 2},
        {"negative fraction", "-0.25", -one / 4},
        {"whole number", "42", 42 * one},
        {"twelve decimals kept", "0.000000000001", 1},
        {"thirteenth decimal cut", "0.0000000000009", 0},
        {"negative cut toward zero", "-1.0000000000019", -one - 1},
        {"letters only", "abc", 0},
        {"only a minus", "-", 0},
        {"only a point", ".", 0},
        {"zero", "0", 0},
        {"second point dropped", "1.2.5", one + one / 4},
        {"minus inside dropped", "3-4", 34 * one},
        {"blanks and thousands separators dropped", " 1,000 ", 1000 * one},
        {"leading zeros do not count toward the length", "0000000000000000001.5", one + one / 2},
        {"largest whole part", "9223372", 9223372 * one},
        {"eighteen kept characters", "-1234567.123456789", -1234567123456789000},
        {"empty", "", decimal12None},
        {"seven nines are beyond 64 bits", "9999999", decimal12None},
        {"nineteen digits", "1234567890123456789", decimal12None},
        {"nineteen kept characters", "-1234567.1234567891", decimal12None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDecimal12(c.text), c.expected) << c.what;
}

struct RangeCase {
    const char* what;
    std::string text;
    bool isRange;
    std::int64_t low;
    std::int64_t high;
};

TEST(Decimal12, NumberRanges)
{
    // A minus at the very start is a sign, and the next one separates the ends: "-5--1" splits
    // into "-5" and "-1". Later ones belong to the high end, where parsing drops them, so "1-2-3"
    // ends at 23. A result of false still leaves the low number in place, which is how a single
    // value such as "7.5" is told from a range.
    const RangeCase cases[] = {
        {"range with blanks", "5 - 10", true, 5 * one, 10 * one},
        {"negative ends", "-5--1", true, -5 * one, -one},
        {"fractions", "0.5-1.25", true, one / 2, one + one / 4},
        {"single negative number", "-5", false, -5 * one, decimal12None},
        {"single number", "7.5", false, 7 * one + one / 2, decimal12None},
        {"missing high end", "5-", false, 5 * one, decimal12None},
        {"missing low end", "-", false, 0, decimal12None},
        {"no numbers but a separator", "a-b", true, 0, 0},
        {"more than one separator: the rest is one number", "1-2-3", true, one, 23 * one},
        {"too long an end", "1-12345678901234567890", false, one, decimal12None},
        {"empty", "", false, decimal12None, decimal12None},
    };
    for (const auto& c : cases) {
        // Start values other than the numbers in the rows, so an end that parseNumberRange leaves
        // unwritten shows up; both ends are checked even when it returns false.
        std::int64_t low = 123;
        std::int64_t high = 456;
        EXPECT_EQ(parseNumberRange(c.text, low, high), c.isRange) << c.what;
        EXPECT_EQ(low, c.low) << c.what;
        EXPECT_EQ(high, c.high) << c.what;
    }
}

} // namespace
