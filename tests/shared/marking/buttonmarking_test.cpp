// Button marking is shared by the editor's preview and the exam program: the records, the halves
// of a true/false button, the best answers with their ties, the exclusion mark and the page's sums
// of select buttons under its limit on selections must come out the same in both.
#include "buttonmarking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <random>
#include <string>

namespace {

using marking::ButtonMarks;

ButtonMarks selectButton(std::int32_t selected, std::int32_t notSelected)
{
    ButtonMarks marks;
    marks.selected = selected;
    marks.notSelected = notSelected;
    return marks;
}

ButtonMarks trueFalseButton(std::int32_t t, std::int32_t f, std::int32_t x)
{
    ButtonMarks marks;
    marks.trueFalse = true;
    marks.trueMark = t;
    marks.falseMark = f;
    marks.noChoiceMark = x;
    return marks;
}

TEST(ButtonMarking, MarksAreReadFromThePropertyText)
{
    // Each kind reads its own marks; the other kind's, stored or not, stay 0.
    const std::string marksOfBoth = "<buttonMarkIfSelected>1.5</buttonMarkIfSelected><buttonMarkIfNotSelected>-1"
                                    "</buttonMarkIfNotSelected><buttonMarkIfTrueSelected>2</buttonMarkIfTrueSelected>"
                                    "<buttonMarkIfFalseSelected>-0.25</buttonMarkIfFalseSelected>";
    const ButtonMarks trueFalse = marking::buttonMarksOf("<buttonType>1</buttonType>" + marksOfBoth);
    EXPECT_TRUE(trueFalse.trueFalse);
    EXPECT_EQ(trueFalse.trueMark, 200);
    EXPECT_EQ(trueFalse.falseMark, -25);
    EXPECT_EQ(trueFalse.noChoiceMark, 0) << "a missing mark counts as 0";
    EXPECT_EQ(trueFalse.selected, 0);
    EXPECT_EQ(trueFalse.notSelected, 0);

    const ButtonMarks select = marking::buttonMarksOf(marksOfBoth);
    EXPECT_FALSE(select.trueFalse);
    EXPECT_EQ(select.selected, 150);
    EXPECT_EQ(select.notSelected, -100);
    EXPECT_EQ(select.trueMark, 0);
    EXPECT_EQ(select.falseMark, 0);
}

struct RecordCase {
    const char* name;
    ButtonMarks marks;
    int answerState;
    std::int32_t max, min, total;
    const char* rowMatched;
    bool excluded;
    bool tick; // a tick rather than a cross; whether one shows at all is the caller's
};

TEST(ButtonMarking, RecordOfEachOutcome)
{
    const RecordCase cases[] = {
        {"select 1/0 selected", selectButton(100, 0), 1, 100, 0, 100, "1", false, true},
        {"select 1/0 not selected", selectButton(100, 0), 0, 100, 0, 0, "0", false, false},
        {"select 0/0 selected: a cross", selectButton(0, 0), 1, 0, 0, 0, "1", false, false},
        {"true/false 1,0,0 True", trueFalseButton(100, 0, 0), 1, 100, 0, 100, "1", false, true},
        {"true/false 1,0,0 False", trueFalseButton(100, 0, 0), 2, 100, 0, 0, "2", false, false},
        {"true/false 1,0,0 no choice", trueFalseButton(100, 0, 0), 0, 100, 0, 0, "0", false, false},
        {"true/false 0,2,1 False", trueFalseButton(0, 200, 100), 2, 200, 0, 200, "2", false, true},
        {"-9999 and 1: excluded", selectButton(100, -999900), 1, 100, -999900, 100, "1", true, true},
        {"-10000 and -9999: marked", selectButton(-1000000, -999900), 0, -999900, -1000000, -999900, "0", false,
         true},
        {"true/false with -9999", trueFalseButton(100, 0, -999900), 1, 100, -999900, 100, "1", true, true},
    };
    for (const RecordCase& c : cases) {
        const marking::AnswerRecord record = marking::markButton(c.marks, c.answerState);
        EXPECT_EQ(record.max, c.max) << c.name;
        EXPECT_EQ(record.min, c.min) << c.name;
        EXPECT_EQ(record.total, c.total) << c.name;
        EXPECT_EQ(record.rowMatched, c.rowMatched) << c.name;
        EXPECT_EQ(marking::isExcluded(record), c.excluded) << c.name;
        EXPECT_EQ(marking::earnsTick(record), c.tick) << c.name;
    }
}

TEST(ButtonMarking, ExcludedButtonsAddNothingToTheSums)
{
    std::int32_t score = 5, max = 5, min = 5;
    std::string results;
    EXPECT_FALSE(marking::addRecord(score, max, min, results, "B1", marking::markButton(selectButton(100, -999900), 1)));
    EXPECT_EQ(score + max + min, 15);
    EXPECT_EQ(results, "");
    EXPECT_TRUE(marking::addRecord(score, max, min, results, "B1", marking::markButton(selectButton(100, 0), 1)));
    EXPECT_EQ(results, "<B1><max>100</max><min>0</min><total>100</total><rowMatched>1</rowMatched></B1>");
}

TEST(ButtonMarking, TrueFalseHalves)
{
    struct Case {
        int answerState, x, expected;
    };
    // A 100 pixel button splits at 50: 50 is still True, 51 is False.
    const Case cases[] = {{0, 50, 1}, {0, 51, 2}, {1, 10, 0}, {1, 90, 2}, {2, 90, 0}, {2, 0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(marking::trueFalseChoice(c.answerState, c.x, 50), c.expected) << c.answerState << " at " << c.x;
}

TEST(ButtonMarking, BestAnswerAndItsTies)
{
    struct Case {
        const char* name;
        ButtonMarks marks;
        int best;
    };
    const Case cases[] = {
        {"select 1/0", selectButton(100, 0), 1},
        {"select 0/0", selectButton(0, 0), 0},
        {"select 0/1", selectButton(0, 100), 0},
        {"T above F", trueFalseButton(100, 0, 0), 1},
        {"T equal to F gives False", trueFalseButton(100, 100, 0), 2},
        {"T below X gives none", trueFalseButton(200, 100, 300), 0},
        {"T equal to X keeps True", trueFalseButton(200, 100, 200), 1},
        {"F equal to X gives none", trueFalseButton(0, 100, 100), 0},
        {"F above X", trueFalseButton(0, 100, 0), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(marking::bestButtonAnswer(c.marks), c.best) << c.name;
}

TEST(SelectionBounds, AtMostTheLimitOfButtonsIsSelected)
{
    using Pairs = std::vector<marking::SelectionPair>;
    struct Case {
        const char* name;
        Pairs pairs;
        int limit;
        std::int32_t max, min;
    };
    const Pairs oneRight{{100, 0}, {0, 0}, {0, 0}};
    Pairs fifteen(15, {100, 0});
    const Case cases[] = {
        {"three buttons 1,0,0 with limit 1", oneRight, 1, 100, 0},
        {"no limit counts every button", oneRight, 0, 100, 0},
        {"a wrong choice lowers the minimum at most limit times", {{-100, 0}, {-100, 0}, {-100, 0}}, 2, 0, -200},
        {"fifteen right buttons, limit 11: only 11 can be chosen", fifteen, 11, 1100, 0},
        {"not-selected marks always count", {{100, 50}, {0, 50}}, 1, 150, 50},
        {"four buttons 1/0 limit 2", {{100, 0}, {100, 0}, {100, 0}, {100, 0}}, 2, 200, 0},
        {"no buttons", {}, 3, 0, 0},
    };
    for (const Case& c : cases) {
        const marking::SelectionBounds bounds = marking::selectionBounds(c.pairs, c.limit);
        EXPECT_EQ(bounds.max, c.max) << c.name;
        EXPECT_EQ(bounds.min, c.min) << c.name;
    }
    EXPECT_FALSE(marking::countsForSelection({}));
    EXPECT_FALSE(marking::countsForSelection({-999900, 100}));
    EXPECT_TRUE(marking::countsForSelection({-1000000, 100}));
}

// The highest and lowest totals over every choice of at most most of the buttons.
marking::SelectionBounds everyChoice(const std::vector<marking::SelectionPair>& pairs, int most)
{
    const int n = static_cast<int>(pairs.size());
    std::int32_t max = std::numeric_limits<std::int32_t>::min();
    std::int32_t min = std::numeric_limits<std::int32_t>::max();
    for (unsigned chosen = 0; chosen < (1u << n); ++chosen) {
        if (std::popcount(chosen) > most)
            continue;
        std::int32_t total = 0;
        for (int k = 0; k < n; ++k)
            total += (chosen >> k) & 1u ? pairs[static_cast<std::size_t>(k)].selected
                                        : pairs[static_cast<std::size_t>(k)].notSelected;
        max = std::max(max, total);
        min = std::min(min, total);
    }
    return {max, min};
}

std::vector<marking::SelectionPair> randomPairs(std::mt19937& random, int most)
{
    std::uniform_int_distribution<std::int32_t> mark(-300, 300);
    std::uniform_int_distribution<int> size(0, most);
    std::vector<marking::SelectionPair> pairs(static_cast<std::size_t>(size(random)));
    for (marking::SelectionPair& pair : pairs)
        pair = {mark(random), mark(random)};
    return pairs;
}

// The sort-and-sum rule against every choice of at most the limit of buttons: a slip in the
// sort order, the limit's edge or the sign of a gain shows on some random page.
TEST(SelectionBounds, EqualEveryChoiceOfAtMostTheLimit)
{
    std::mt19937 random{27};
    for (int round = 0; round < 60; ++round) {
        const std::vector<marking::SelectionPair> pairs = randomPairs(random, 12);
        const int n = static_cast<int>(pairs.size());
        for (int limit = 0; limit <= n; ++limit) {
            const marking::SelectionBounds expected = everyChoice(pairs, limit < 1 ? n : limit);
            const marking::SelectionBounds bounds = marking::selectionBounds(pairs, limit);
            ASSERT_EQ(bounds.max, expected.max) << "round " << round << ", " << n << " buttons, limit " << limit;
            ASSERT_EQ(bounds.min, expected.min) << "round " << round << ", " << n << " buttons, limit " << limit;
        }
    }
}

// The page's own sums under numSelections 0 to 11 for up to 10 buttons: 0 and 11 count every
// button, 1 to 10 at most that many. A limit passed on unchanged, or 11 read as a limit of its
// own, shows here only with the brute-force bounds beside it.
TEST(SelectionBounds, ThePageLimitEqualsEveryChoiceOfAtMostK)
{
    std::mt19937 random{41};
    for (int round = 0; round < 40; ++round) {
        const std::vector<marking::SelectionPair> pairs = randomPairs(random, 10);
        const int n = static_cast<int>(pairs.size());
        for (int k = 0; k <= 11; ++k) {
            const marking::SelectionBounds expected = everyChoice(pairs, k == 0 ? n : k);
            std::int32_t max = 0;
            std::int32_t min = 0;
            marking::addSelectionBounds(max, min, pairs, marking::pageSelectionLimit(k));
            ASSERT_EQ(max, expected.max) << "round " << round << ", " << n << " buttons, k " << k;
            ASSERT_EQ(min, expected.min) << "round " << round << ", " << n << " buttons, k " << k;
        }
    }
    EXPECT_EQ(marking::pageSelectionLimit(10), 10);
    EXPECT_EQ(marking::pageSelectionLimit(11), 0) << "11 and more count every button";
    EXPECT_EQ(marking::pageSelectionLimit(200), 0);
}

// The page adds the bounds of its select buttons to its sums; a button with an excluded mark, or
// one that handed back no marks, must not pull the bounds down to the exclusion mark.
TEST(SelectionBounds, ThePageAddsOnlyTheButtonsThatCount)
{
    std::int32_t max = 10;
    std::int32_t min = -10;
    marking::addSelectionBounds(max, min, {{100, 0}, {-999900, 100}, {}, {50, -50}}, 1);
    EXPECT_EQ(max, 10 + 100 - 50);
    EXPECT_EQ(min, -10 - 50);
    marking::addSelectionBounds(max, min, {{}}, 1);
    EXPECT_EQ(max, 60) << "no counted button: nothing added";
}

} // namespace
