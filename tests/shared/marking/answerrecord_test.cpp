// The results record is read by the page's feedback rules, the exam program and the web output:
// its exact text, the exclusion mark and the three rowMatched forms must hold for every kind.
#include "answerrecord.h"
#include "choicelist.h"

#include <gtest/gtest.h>

namespace {

using marking::AnswerRecord;

TEST(AnswerRecord, TextHasTheFourElementsInOrderWithoutBlanks)
{
    // The braces fill max, min, total and rowMatched, the same order as the elements in the text.
    EXPECT_EQ(marking::recordText("F1", {150, -25, 100, ",1"}),
              "<F1><max>150</max><min>-25</min><total>100</total><rowMatched>,1</rowMatched></F1>");
    EXPECT_EQ(marking::recordText("F2", {}), "<F2><max>0</max><min>0</min><total>0</total><rowMatched></rowMatched></F2>")
        << "all marks 0 still make a record";
}

TEST(AnswerRecord, AddsToTheSumsAndAppendsUnlessExcluded)
{
    std::int32_t score = 10, maxScore = 20, minScore = -5;
    // Starting with a record and with sums other than 0 shows that addRecord adds to what is
    // there: 10 + 150, 20 + 200 and -5 - 100.
    std::string results = "<F0>x</F0>";
    EXPECT_TRUE(marking::addRecord(score, maxScore, minScore, results, "F1", {200, -100, 150, "3"}));
    EXPECT_EQ(score, 160);
    EXPECT_EQ(maxScore, 220);
    EXPECT_EQ(minScore, -105);
    EXPECT_EQ(results, "<F0>x</F0>" + marking::recordText("F1", {200, -100, 150, "3"}));

    // Only the minimum holds the exclusion mark; the 200s would show in the sums if they were
    // still added.
    EXPECT_FALSE(marking::addRecord(score, maxScore, minScore, results, "F2", {200, marking::exclusionMark, 200, "1"}));
    EXPECT_EQ(score, 160) << "an excluded object adds nothing";
    EXPECT_EQ(maxScore, 220);
    EXPECT_EQ(minScore, -105);
    EXPECT_EQ(results.find("F2"), std::string::npos) << "and writes no record";
}

TEST(AnswerRecord, ReadBackByIdFromAResultsTextOfSeveralRecords)
{
    // Both records use the same element names, so reading F2 must stay within its own element;
    // otherwise it would return F1's max of 100.
    const std::string results =
        marking::recordText("F1", {100, 0, 100, ",1,4"}) + marking::recordText("F2", {200, -50, -50, "5"});
    const auto second = marking::readRecord(results, "F2");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->max, 200);
    EXPECT_EQ(second->min, -50);
    EXPECT_EQ(second->total, -50);
    EXPECT_EQ(second->rowMatched, "5");
    EXPECT_FALSE(marking::readRecord(results, "F3")) << "an object that wrote nothing has no record";
}

TEST(ChoiceList, EntriesInOrderEmptiesIncluded)
{
    // The empty entry must survive the way there and back, or Rome would move from position 3 to
    // 2.
    const std::string list = marking::choiceListText({"No answer", "Paris", "", "Rome"});
    EXPECT_EQ(list, "<c>No answer</c><c>Paris</c><c></c><c>Rome</c>");
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(marking::choiceListEntries(list), (std::vector<std::string>{"No answer", "Paris", "", "Rome"}));
}

} // namespace
