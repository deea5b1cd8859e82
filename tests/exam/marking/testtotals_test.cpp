// The totals of a marked test: percentages, the summary entries, the lines per category, what
// the results server is told and the offer of a second pass. A fault here shows or sends a
// candidate the wrong score, or offers the second pass to the wrong candidates.
#include "takentestpages.h"
#include "testtotals.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using takentest::text;
using testmarking::MarkSum;

// A default-made MarkSum has no value, which is not the same as a sum of 0. Going through add
// gives even sum(0) a value, so Music's lowest mark of 0.00 counts as marked.
MarkSum sum(std::int32_t value)
{
    MarkSum made;
    made.add(value);
    return made;
}

// The comparison, >= -1000, holds for the scores used in these tests, so whether the text appears
// depends on the category alone: "[ovAll]" for the whole test, or a category's name.
std::string rule(const std::string& category, const std::string& text)
{
    return "<dRule><oEnabled>1</oEnabled><oType>0</oType><oCat>" + category + "</oCat><oComp>>=</oComp><oScore>-1000</oScore><oText>" +
           text + "</oText></dRule>";
}

// 7.50 of 10.00, lowest -5.00, 4 answers marked; categories Maths (3.00 of 4.00, lowest -1.00),
// Art (nothing marked) and Music (4.50 of 6.00).
testmarking::TestMarks markedTest()
{
    // The test's lowest mark, -5.00, is deliberately not the sum of the categories' lowest marks,
    // -1.00 and 0.00. Totals worked out from the categories instead of the test's own sums would
    // give another percentage from the baseline.
    testmarking::TestMarks marks;
    marks.total = sum(750);
    marks.maximum = sum(1000);
    marks.minimum = sum(-500);
    marks.objectsCounted = 4;
    marks.categories = {{"Maths", sum(300), sum(400), sum(-100), 2}, {"Art", {}, {}, {}, 0}, {"Music", sum(450), sum(600), sum(0), 2}};
    return marks;
}

// A percentage is held in hundredths of a percent: 750 x 10000 / 1000 = 7500, which reads 75.00.
// With the baseline, the minimum is taken from both sides: (0 + 500) x 10000 / (1000 + 500) =
// 3333.
TEST(TestTotals, PercentagesAreCutTowardZeroWithoutOverflow)
{
    // The result needs 64 bits. 300000 x 10000 is already 3000000000, above the 32-bit limit of
    // 2147483647, although the answer after division is only 7500. In the last row the divisor is
    // -200 - -200 = 0, and the result must be 0.
    struct Case {
        const char* name;
        std::int32_t total, maximum, minimum;
        bool baseline;
        std::int64_t percentage;
    } const cases[] = {
        {"7.50 of 10.00", 750, 1000, 0, false, 7500},
        {"baseline -5.00, 0 of 10.00", 0, 1000, -500, true, 3333},
        {"the minimum is no baseline unless asked", 0, 1000, -500, false, 0},
        {"2.00 of 3.00 is cut, not rounded", 200, 300, 0, false, 6666},
        {"negative totals cut toward zero", -200, 300, 0, false, -6666},
        {"3000.00 of 4000.00 does not overflow", 300000, 400000, 0, false, 7500},
        {"the largest sums", std::numeric_limits<std::int32_t>::max(), 1, 0, false,
         std::int64_t{std::numeric_limits<std::int32_t>::max()} * 10000},
        {"maximum 0: no division", 500, 0, 0, false, 0},
        {"maximum equal to the baseline", 100, -200, -200, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testmarking::percentage(c.total, c.maximum, c.minimum, c.baseline), c.percentage) << c.name;
    EXPECT_EQ(testmarking::hundredthsText64(7500), "75.00");
    EXPECT_EQ(testmarking::hundredthsText64(-150), "-1.50");
    // -5 / 100 is 0 in whole numbers and loses its sign, so the minus has to be written
    // separately.
    EXPECT_EQ(testmarking::hundredthsText64(-5), "-0.05");
    EXPECT_EQ(testmarking::hundredthsText64(21474836470000), "214748364700.00");
}

TEST(TestTotals, SummaryEntriesAndServerTotals)
{
    const std::string settings = "<UseMinimumAsPercentageBaseline>0</UseMinimumAsPercentageBaseline><displayRules>"
        + rule("[ovAll]", "Well done<br>ovstatusmrkpass") + "</displayRules>";
    testmarking::TestTotals totals = testmarking::sumUp(markedTest(), settings, text);
    EXPECT_EQ(totals.percentage, 7500);
    EXPECT_EQ(totals.entries.score, "<line>t31 7.50 t41 10.00</line>");
    EXPECT_EQ(totals.entries.percentage, "<line>t42 0.00 t43 75.00 %</line><ovBold>");
    EXPECT_EQ(totals.entries.counted, "<line>t45 4</line>");
    // The candidate's entry has line breaks in place of <br> and drops the word ovstatusmrkpass,
    // while the server's copy below keeps the rule's text as written.
    EXPECT_EQ(totals.entries.rules, "<line>Well done\r\n\r\n</line><ovBold>");
    EXPECT_EQ(totals.server.testMinimum, -500);
    EXPECT_EQ(totals.server.testMaximum, 1000);
    EXPECT_EQ(totals.server.testMaximumText, "10.00");
    EXPECT_EQ(totals.server.percentText, "75.00") << "sent without \"%\"";
    EXPECT_EQ(totals.server.displayRuleResults, "<r>Well done<br>ovstatusmrkpass</r>") << "emptied first, then filled";

    // Without the setting, the test list's default holds (as in the web test): from the minimum.
    for (const std::string baseline : {"<UseMinimumAsPercentageBaseline>1</UseMinimumAsPercentageBaseline>", ""}) {
        // The baseline counts both when it is asked for and when the tag is absent: (750 + 500) x
        // 10000 / (1000 + 500) = 8333. Only the value 0 turns it off.
        totals = testmarking::sumUp(markedTest(), baseline, text);
        EXPECT_EQ(totals.percentage, 8333) << "(7.50 + 5.00) / (10.00 + 5.00)";
        EXPECT_EQ(totals.entries.score, "<line>t31 7.50 t41 10.00</line>") << "the raw sums";
        EXPECT_EQ(totals.entries.percentage, "<line>t42 -5.00 t43 83.33 %</line><ovBold>");
    }

    // The entries are optional: a setting of 0 leaves its entry without a value, not with an empty
    // line. The cases above lack both tags and still have the entries, so a missing tag means
    // shown.
    totals = testmarking::sumUp(markedTest(), "<ShowScore>0</ShowScore><ShowPercentage>0</ShowPercentage>", text);
    EXPECT_FALSE(totals.entries.score);
    EXPECT_FALSE(totals.entries.percentage);
    EXPECT_TRUE(totals.entries.counted);

    // The maximum has no value here and would be a divisor of 0. The percentage text is then "0",
    // not "0.00", in both the summary and the server's total.
    testmarking::TestMarks unmarked;
    totals = testmarking::sumUp(unmarked, "", text);
    EXPECT_EQ(totals.server.percentText, "0") << "nothing marked: no division";
    EXPECT_EQ(totals.entries.percentage, "<line>t42 0.00 t43 0 %</line><ovBold>");
    EXPECT_EQ(totals.entries.score, "<line>t31 0.00 t41 0.00</line>") << "sums with no value count 0";
}

TEST(TestTotals, CategoryLinesAndServerSlots)
{
    const std::string settings = "<UseMinimumAsPercentageBaseline>0</UseMinimumAsPercentageBaseline><displayRules>"
        + rule("Maths", "Maths is fine") + "</displayRules>";
    const testmarking::TestTotals totals = testmarking::sumUp(markedTest(), settings, text);
    // Each marked category gives a name, score, percentage, count and rule line. Music matches no
    // rule and still gets its rule line, with empty text, whereas Art, with nothing marked, gets
    // only its name and the t48 line.
    const std::vector<std::string> expected = {
        "<line>_________________________________________________________________________</line>",
        " ",
        "<line>t46</line><ovBold><size>11</size>",
        " ",
        "<line>t47 Maths</line><ovBold>",
        "<line>t49\t3.00 t40 4.00</line><ovIndent>",
        "<line>t42 0.00 t43 75.00 %</line><ovIndent>",
        "<line>t50 2</line><ovIndent>",
        "<line>Maths is fine</line><ovBold><ovIndent>",
        " ",
        "<line>t47 Art</line><ovBold>",
        "<line>t48</line><ovIndent>",
        " ",
        "<line>t47 Music</line><ovBold>",
        "<line>t49\t4.50 t40 6.00</line><ovIndent>",
        "<line>t42 0.00 t43 75.00 %</line><ovIndent>",
        "<line>t50 2</line><ovIndent>",
        "<line></line><ovBold><ovIndent>",
        " ",
        " ",
        "<line>t51</line><ovBold>",
        "<line>t52</line>",
    };
    EXPECT_EQ(totals.categoryLines, expected);
    // The count includes Art, and its slot stays empty instead of being closed up, so Music keeps
    // index 2, its place in the list of categories.
    EXPECT_EQ(totals.server.categoryCount, 3);
    EXPECT_EQ(totals.server.categoryNames[0], "Maths");
    EXPECT_EQ(totals.server.categoryNames[1], "") << "a category without marked answers is not sent";
    EXPECT_FALSE(totals.server.categoryScores[1]);
    EXPECT_EQ(totals.server.categoryNames[2], "Music");
    ASSERT_TRUE(totals.server.categoryScores[2]);
    EXPECT_EQ(totals.server.categoryScores[2]->highest, 600);
    // The base is the divisor of the percentage: the highest mark alone without the baseline, 600
    // here, and highest less lowest with it, 400 + 100 = 500 for Maths below.
    EXPECT_EQ(totals.server.categoryScores[2]->base, 600);
    EXPECT_EQ(totals.server.displayRuleResults, "<r>Maths is fine</r>");

    const testmarking::TestTotals based =
        testmarking::sumUp(markedTest(), "<UseMinimumAsPercentageBaseline>1</UseMinimumAsPercentageBaseline><ShowScore>0</ShowScore>", text);
    // With ShowScore 0 the score line is left out, so the percentage line moves up from index 6 to
    // index 5.
    EXPECT_EQ(based.categoryLines[5], "<line>t42 -1.00 t43\t80.00 %</line><ovIndent>") << "(3 + 1) / (4 + 1)";
    ASSERT_TRUE(based.server.categoryScores[0]);
    EXPECT_EQ(based.server.categoryScores[0]->base, 500);
}

TEST(TestTotals, ASurveyHasNoTotals)
{
    // The sums are all present, so the survey flag alone must suppress the entries, the category
    // lines and the server's totals.
    testmarking::TestMarks marks = markedTest();
    marks.survey = true;
    const testmarking::TestTotals totals = testmarking::sumUp(marks, "", text);
    EXPECT_EQ(totals.percentage, 0);
    EXPECT_FALSE(totals.entries.score);
    EXPECT_FALSE(totals.entries.rules);
    EXPECT_TRUE(totals.categoryLines.empty());
    EXPECT_EQ(totals.server.categoryCount, 0);
}

TEST(TestTotals, SummaryEntriesStayOnThePlaceholders)
{
    // Header lengths 2 to 5 keep the entries' own positions; after a one-line header entry 9
    // would fall on the first line after the eight placeholders.
    for (std::size_t first = 2; first <= 5; ++first) {
        // With a header of five lines the placeholders take indexes 5 to 12, so entries 5 to 9
        // still fall on them. A sixth header line would take index 5 from the first entry.
        for (int entry : {5, 6, 7, 9})
            EXPECT_EQ(testmarking::summaryEntryIndex(entry, first), static_cast<std::size_t>(entry));
    }
    for (std::size_t first : {0u, 1u}) {
        std::vector<std::size_t> placed;
        for (int entry : {5, 6, 7, 9})
            placed.push_back(testmarking::summaryEntryIndex(entry, first));
        // With one header line the eight placeholders are indexes 1 to 8, so entry 9 has to move
        // down to stay among them, and the entries before it move too to keep their order.
        EXPECT_GE(placed.front(), first);
        EXPECT_LT(placed.back(), first + testmarking::placeholderCount);
        EXPECT_EQ(placed[3] - placed[2], 2u) << "entry 8's placeholder stays between";
    }
}

TEST(TestTotals, TheSecondPassOffer)
{
    // The percentage is cut to whole percent before it is compared: the offer needs reviewQmin <=
    // whole < reviewQmax, with defaults 0 and 70. So 6999 gives 69 and passes, -150 gives -1 and
    // fails, and -50 gives 0 and passes.
    const std::string offered = "<representFailedQs>1</representFailedQs>";
    struct Case {
        const char* name;
        std::string settings;
        int finishCount;
        std::int64_t percentage;
        bool offered;
    } const cases[] = {
        {"69.99 % is below reviewQmax 70", offered, 1, 6999, true},
        {"70.00 % is not", offered, 1, 7000, false},
        {"not asked for", "", 1, 5000, false},
        {"not at the second finish", offered, 3, 5000, false},
        {"-1.50 % is whole percent -1, below reviewQmin 0", offered, 1, -150, false},
        {"-1.50 % meets reviewQmin -1", offered + "<reviewQmin>-1</reviewQmin>", 1, -150, true},
        {"-0.50 % is whole percent 0", offered, 1, -50, true},
        {"reviewQmax beyond 32 bits counts as its default", offered + "<reviewQmax>99999999999</reviewQmax>", 1, 6999, true},
        {"percentages beyond 32 bits", offered + "<reviewQmax>2147483647</reviewQmax>", 1, 21474836470000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testmarking::secondPassOffered(c.settings, c.finishCount, c.percentage), c.offered) << c.name;
}

TEST(TestTotals, SecondPassTime)
{
    // The arguments are the failed questions, the index of the last question and the time limit in
    // minutes. Index 19 means 20 questions, and an index of -1 means none, which leaves only the
    // added 60 seconds.
    EXPECT_EQ(testmarking::secondPassSeconds(4, 19, 30), 420) << "4 / 20 x 1800 + 60";
    EXPECT_EQ(testmarking::secondPassSeconds(1, 2, 1), 80) << "20 seconds cut toward zero, + 60";
    // Three of four questions at this limit come to far more seconds than 32 bits hold, so the
    // result stops at the largest value instead of wrapping.
    EXPECT_EQ(testmarking::secondPassSeconds(3, 3, std::numeric_limits<std::int32_t>::max()),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(testmarking::secondPassSeconds(0, -1, 30), 60) << "no question: no division";
}

} // namespace
