// The feedback rules text: what every reader cuts from a page's fbRules and what the rules
// editor writes back.
#include "feedbackrules.h"

#include <gtest/gtest.h>

#include <string>

using namespace feedbackrules;

namespace {

std::string repeated(const std::string& rule, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += rule;
    return text;
}

} // namespace

// Rules as the editor, older pages and hand-edited pages hold them: each must come back byte for
// byte, since the editor compares the rebuilt text with the stored one to decide on an undo step.
TEST(FeedbackRules, StoredRuleSetsRoundTripByteForByte)
{
    const char* sets[] = {
        "<ovrule><act>0</act><fb>0</fb><ob>0</ob><crit>0</crit></ovrule>",
        "<ovrule><act>3</act><fb>FB0x1y2z3a4b</fb><ob>B01234567890</ob><crit>3</crit><txt></txt><slt>,0,11,</slt></ovrule>"
        "<ovrule><act>0</act><fb>FB2</fb><ob>0</ob><crit>2</crit><txt>-1.5-2</txt><slt>,</slt></ovrule>",
        // Older pages: elements in another order, missing ones, a name instead of an id.
        "<ovrule><fb>Well done</fb><ob>F1</ob><act>1</act><crit>2</crit><txt>yes</txt><slt>0</slt></ovrule>"
        "<ovrule><act>-1</act></ovrule>",
        // Author text with blanks at both ends of a value stays as it is.
        "<ovrule><act>0</act><fb> Try again </fb><ob>0</ob><crit>2</crit><txt> 3 </txt></ovrule>",
    };
    for (const std::string set : sets)
        EXPECT_EQ(joinRules(cutRules(set)), set);
}

TEST(FeedbackRules, ReadingStopsAtTheFirstEmptyOrMissingRuleAndAfterForty)
{
    const std::string one = std::string(newRuleText);
    struct Row {
        const char* what;
        std::string text;
        std::size_t rules;
    };
    const Row rows[] = {
        {"no rules", "", 0},
        {"an empty rule ends the list", one + "<ovrule></ovrule>" + one, 1},
        {"the padding older editors wrote", one + repeated("<ovrule></ovrule>", 39), 1},
        {"text that is no rule", "<act>0</act>", 0},
        {"forty", repeated(one, 40), 40},
        {"forty-one", repeated(one, 41), 40},
        {"five hundred", repeated(one, 500), 40},
    };
    for (const Row& row : rows)
        EXPECT_EQ(cutRules(row.text).size(), row.rules) << row.what;
}

TEST(FeedbackRules, ARuleIsWrittenInTheEditorsElementOrder)
{
    const Rule rule{"3", "FB1", "0", "2", "1-2.5", outcomeSelection({0, 2})};
    const std::string text = ruleText(rule);
    EXPECT_EQ(text, "<ovrule><act>3</act><fb>FB1</fb><ob>0</ob><crit>2</crit><txt>1-2.5</txt><slt>,0,2,</slt></ovrule>");
    const auto cut = cutRules(text);
    ASSERT_EQ(cut.size(), 1u);
    const Rule back = readRule(cut[0]);
    EXPECT_EQ(back.act, "3");
    EXPECT_EQ(back.fb, "FB1");
    EXPECT_EQ(back.ob, "0");
    EXPECT_EQ(back.crit, "2");
    EXPECT_EQ(back.txt, "1-2.5");
    EXPECT_EQ(back.slt, ",0,2,");
    EXPECT_EQ(readRule("<act>0</act>").slt, "") << "a new rule has no slt";
}

TEST(FeedbackRules, OutcomeSelectionsListWholeIndexes)
{
    EXPECT_EQ(outcomeSelection({}), ",");
    EXPECT_EQ(outcomeSelection({11}), ",11,");
    EXPECT_TRUE(outcomeIsListed(",11,", 11));
    EXPECT_FALSE(outcomeIsListed(",11,", 1));
    EXPECT_FALSE(outcomeIsListed(",", 0));
    EXPECT_TRUE(outcomeIsListed(",0,2,", 0));
    EXPECT_FALSE(outcomeIsListed("0", 0)) << "a value without commas lists nothing";
}

// Damaged rules texts from a page file: cut markers, nested rules, numbers beyond any integer.
// Each reads without a crash (the test build runs under the sanitizers) and gives what a reader
// can make of it.
TEST(FeedbackRules, DamagedTextsReadSafely)
{
    struct Row {
        const char* what;
        std::string text;
        std::size_t rules;
    };
    const std::string huge(400, '9');
    const Row rows[] = {
        {"cut closing marker", "<ovrule><act>0</act><fb>FB1</fb", 0},
        {"cut opening marker", "ovrule><act>0</act></ovrule>", 0},
        {"closing before opening", "</ovrule><ovrule><act>1</act>", 0},
        {"nested rules", "<ovrule><ovrule><act>1</act></ovrule></ovrule>", 1},
        {"huge numbers", "<ovrule><act>" + huge + "</act><crit>-" + huge + "</crit><slt>," + huge + ",</slt></ovrule>", 1},
        {"a stray marker inside a value", "<ovrule><act>0</act><txt><</txt></ovrule><ovrule><act>1</act></ovrule>", 2},
    };
    for (const Row& row : rows) {
        const auto cut = cutRules(row.text);
        EXPECT_EQ(cut.size(), row.rules) << row.what;
        for (const std::string& rule : cut) {
            const Rule read = readRule(rule);
            EXPECT_FALSE(outcomeIsListed(read.slt, 7)) << row.what;
        }
    }
}
