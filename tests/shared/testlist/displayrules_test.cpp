// Reading display rules: the lenient numbers, the order, and where reading stops.
#include "displayrules.h"

#include <gtest/gtest.h>

namespace {

std::string rule(const std::string& enabled, const std::string& type, const std::string& category,
                 const std::string& comparison, const std::string& score, const std::string& text)
{
    return "<dRule><oEnabled>" + enabled + "</oEnabled><oType>" + type + "</oType><oCat>" + category + "</oCat><oComp>"
        + comparison + "</oComp><oScore>" + score + "</oScore><oText>" + text + "</oText></dRule>";
}

TEST(DisplayRules, ReadsEveryRuleInOrderWithLenientNumbers)
{
    const std::vector<displayrules::Rule> rules = displayrules::read(
        rule("1", "1", "[ovAll]", "<", "40", "Keep going") + " " + rule("7", "0", "Rivers", ">=", "3", "Well done")
        + rule("0", "1", "", "=", "70", "") + rule("", "x", "Hills", "!=", "", "No numbers") + rule("yes", "", "", "", "", ""));
    ASSERT_EQ(rules.size(), 5u);
    EXPECT_TRUE(rules[0].enabled);
    EXPECT_EQ(rules[0].type, 1);
    EXPECT_EQ(rules[0].category, "[ovAll]");
    EXPECT_EQ(rules[0].comparison, "<");
    EXPECT_EQ(rules[0].score, 40);
    EXPECT_EQ(rules[0].text, "Keep going");
    EXPECT_TRUE(rules[1].enabled) << "any whole number but 0 enables a rule";
    EXPECT_EQ(rules[1].category, "Rivers");
    EXPECT_FALSE(rules[2].enabled);
    EXPECT_FALSE(rules[3].enabled) << "a missing oEnabled is 0";
    EXPECT_EQ(rules[3].type, 0);
    EXPECT_EQ(rules[3].score, 0);
    EXPECT_FALSE(rules[4].enabled) << "an unreadable oEnabled is 0";
}

TEST(DisplayRules, ReadingEndsAtTheFirstEmptyRuleAndAfterFifty)
{
    EXPECT_TRUE(displayrules::read("0").empty());
    EXPECT_TRUE(displayrules::read("").empty());
    EXPECT_EQ(displayrules::read(rule("1", "0", "A", "=", "1", "a") + "<dRule></dRule>" + rule("1", "0", "B", "=", "1", "b"))
                  .size(),
              1u);
    std::string many;
    for (int n = 0; n < 60; ++n)
        many += rule("1", "0", "C" + std::to_string(n), "=", "1", "");
    const std::vector<displayrules::Rule> rules = displayrules::read(many);
    ASSERT_EQ(rules.size(), displayrules::maxRules);
    EXPECT_EQ(rules.back().category, "C49");
}

} // namespace
