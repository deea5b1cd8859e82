// The display rules chosen for a marked test: which rule's text the results show and what the
// server receives. A fault here shows a candidate the wrong pass or fail message.
#include "displayruleresults.h"

#include <gtest/gtest.h>

namespace {

// Every field is passed as text, so a case can hand over a score that is no whole number, such as
// 70.5. The text goes in unescaped, so a break in it reaches the marking as a literal tag.
std::string rule(const std::string& enabled, const std::string& type, const std::string& category, const std::string& comparison,
                 const std::string& score, const std::string& text)
{
    return "<dRule><oEnabled>" + enabled + "</oEnabled><oType>" + type + "</oType><oCat>" + category + "</oCat><oComp>" +
           comparison + "</oComp><oScore>" + score + "</oScore><oText>" + text + "</oText></dRule>";
}

// One call and its outcome. Score and percentage are given in hundredths while a rule's oScore is
// in whole units: a percentage of 6999 is 69.99 %, and 6999 < 70 × 100 meets the first rule below.
struct RuleCase {
    const char* name;
    std::string rules;
    std::string category;
    // The rule's oType picks which of the two is compared: 1 takes the percentage, 0 and 2 the
    // score. The number a row does not use is mostly left at 0.
    std::int64_t score, percentage;
    // shown is the call's return value, with breaks turned into line ends and cut at the marker.
    // sent keeps the rule's text unchanged inside an r tag, and is empty when no rule is met.
    std::string shown, sent;
};

TEST(DisplayRuleResults, TheFirstRuleMetIsShownAndSent)
{
    const std::string below70 = rule("1", "1", "[ovAll]", "<", "70", "Below");
    // Differs from below70 only at exactly 70.00 %. Joined after it, 7000 skips the first rule and
    // meets this one, while 6999 meets both and the first wins.
    const std::string upTo70 = rule("1", "1", "[ovAll]", "<=", "70", "Up to");
    const RuleCase cases[] = {
        {"70.00 % is not below 70", below70, "[ovAll]", 0, 7000, "", ""},
        {"70.00 % is up to 70", below70 + upTo70, "[ovAll]", 0, 7000, "Up to", "<r>Up to</r>"},
        {"69.99 % is below 70", below70 + upTo70, "[ovAll]", 0, 6999, "Below", "<r>Below</r>"},
        {"oScore 70.5 counts as 0", rule("1", "0", "[ovAll]", "=", "70.5", "Zero"), "[ovAll]", 0, 9000, "Zero", "<r>Zero</r>"},
        {"a disabled first rule is passed over",
         rule("0", "0", "[ovAll]", ">=", "0", "Off") + rule("1", "0", "[ovAll]", ">=", "0", "On"), "[ovAll]", 5, 0, "On",
         "<r>On</r>"},
        {"two rules met: only the first",
         rule("1", "0", "[ovAll]", ">", "1", "First") + rule("1", "0", "[ovAll]", ">", "0", "Second"), "[ovAll]", 500, 0,
         "First", "<r>First</r>"},
        {"Maths asked as maths", rule("1", "0", "Maths", ">=", "0", "M"), "maths", 100, 0, "", ""},
        {"Maths asked for the whole test", rule("1", "0", "Maths", ">=", "0", "M"), "[ovAll]", 100, 0, "", ""},
        {"Maths asked as Maths", rule("1", "0", "Maths", ">=", "0", "M"), "Maths", 100, 0, "M", "<r>M</r>"},
        {"the score in hundredths against whole marks", rule("1", "0", "[ovAll]", "=", "3", "Three"), "[ovAll]", 300, 0,
         "Three", "<r>Three</r>"},
        {"=> reads as >=", rule("1", "0", "[ovAll]", "=>", "3", "Yes"), "[ovAll]", 300, 0, "Yes", "<r>Yes</r>"},
        {"!= holds for another value", rule("1", "0", "[ovAll]", "!=", "3", "Other"), "[ovAll]", 301, 0, "Other",
         "<r>Other</r>"},
        {"an unknown comparison never holds", rule("1", "0", "[ovAll]", "<>", "3", "No"), "[ovAll]", 0, 0, "", ""},
        {"oType 2 compares the score", rule("1", "2", "[ovAll]", "=", "1", "Score"), "[ovAll]", 100, 0, "Score",
         "<r>Score</r>"},
        {"breaks become lines", rule("1", "0", "[ovAll]", ">=", "0", "Well<br>done<br/>you<br />all"), "[ovAll]", 0, 0,
         "Well\r\ndone\r\nyou\r\nall", "<r>Well<br>done<br/>you<br />all</r>"},
        {"the results show only what stands before the marker",
         rule("1", "0", "[ovAll]", ">=", "0", "Pass<br>ovstatusmrkpassed"), "[ovAll]", 0, 0, "Pass\r\n",
         "<r>Pass<br>ovstatusmrkpassed</r>"},
    };
    for (const RuleCase& c : cases) {
        // Starts with an earlier entry, so a call that replaced the text instead of appending to
        // it would fail, as would one that touched it with no rule met.
        std::string sent = "<r>earlier</r>";
        EXPECT_EQ(testmarking::evaluateDisplayRules(c.rules, c.category, c.score, c.percentage, sent), c.shown) << c.name;
        EXPECT_EQ(sent, "<r>earlier</r>" + c.sent) << c.name;
    }
}

TEST(DisplayRuleResults, AtMostFiftyRulesAreRead)
{
    std::string rules;
    // 0 < 0 is false, so none of these fifty can be chosen; they only use up the limit.
    for (int n = 0; n < 50; ++n)
        rules += rule("1", "0", "[ovAll]", "<", "0", "never");
    // This rule holds for a score of 0, so the empty results below can only mean that it was not
    // read.
    rules += rule("1", "0", "[ovAll]", ">=", "0", "the 51st");
    std::string sent;
    EXPECT_EQ(testmarking::evaluateDisplayRules(rules, "[ovAll]", 0, 0, sent), "");
    EXPECT_EQ(sent, "");
}

} // namespace
