// Display rules: reading leniently, writing the stored form, and choosing the rule that applies.
// The exam program and the web test rely on the same choice, so the thresholds are checked on
// both sides for every comparison.
#include "displayrules.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using displayrules::Rule;

// Builds one stored rule from raw strings, so a test can put in numbers that cannot be read. The
// order of the elements matters: the writing test compares whole strings built here with what
// write returns.
std::string rule(const std::string& enabled, const std::string& type, const std::string& category,
                 const std::string& comparison, const std::string& score, const std::string& text)
{
    return "<dRule><oEnabled>" + enabled + "</oEnabled><oType>" + type + "</oType><oCat>" + category + "</oCat><oComp>"
        + comparison + "</oComp><oScore>" + score + "</oScore><oText>" + text + "</oText></dRule>";
}

TEST(DisplayRules, ReadsEveryRuleInOrderWithLenientNumbers)
{
    // The five rules are joined both with a blank and without one, and both ways must read alike.
    // The last rule has nothing but an unreadable oEnabled and still counts, unlike a rule with no
    // elements at all, which ends the reading.
    const std::vector<Rule> rules = displayrules::read(
        rule("1", "1", "[ovAll]", "<", "40", "Keep going") + " " + rule("7", "0", "Rivers", ">=", "3", "Well done")
        + rule("0", "1", "", "=", "70", "") + rule("", "x", "Hills", "!=", "", "No numbers") + rule("yes", "", "", "", "", ""));
    ASSERT_EQ(rules.size(), 5u);
    // The score stays text in a Rule while the type becomes a number; threshold turns the score
    // into a number only when asked.
    EXPECT_EQ(rules[0], (Rule{true, 1, "[ovAll]", "<", "40", "Keep going"}));
    EXPECT_TRUE(rules[1].enabled) << "any whole number but 0 enables a rule";
    EXPECT_EQ(rules[1].category, "Rivers");
    EXPECT_FALSE(rules[2].enabled);
    EXPECT_FALSE(rules[3].enabled) << "a missing oEnabled is 0";
    EXPECT_EQ(rules[3].type, 0);
    EXPECT_EQ(displayrules::threshold(rules[3]), 0);
    EXPECT_FALSE(rules[4].enabled) << "an unreadable oEnabled is 0";
}

TEST(DisplayRules, ReadingEndsAtTheFirstEmptyRuleAndAfterFifty)
{
    EXPECT_TRUE(displayrules::read("0").empty());
    EXPECT_TRUE(displayrules::read("").empty());
    // Rule B stands after the empty rule and is lost, so the count is 1 and not 2.
    EXPECT_EQ(displayrules::read(rule("1", "0", "A", "=", "1", "a") + "<dRule></dRule>" + rule("1", "0", "B", "=", "1", "b"))
                  .size(),
              1u);
    std::string many;
    for (int n = 0; n < 60; ++n)
        many += rule("1", "0", "C" + std::to_string(n), "=", "1", "");
    const std::vector<Rule> rules = displayrules::read(many);
    ASSERT_EQ(rules.size(), displayrules::maxRules);
    // The names count from C0, so C49 is the fiftieth rule: the limit cuts the end of the list and
    // keeps the front.
    EXPECT_EQ(rules.back().category, "C49");
    EXPECT_EQ(displayrules::read(displayrules::write(rules)), rules) << "sixty rules keep their first fifty";
}

TEST(DisplayRules, WritesTheStoredForm)
{
    // A list without rules is stored as "0", not as an empty text, and reading must take that "0"
    // back as no rules.
    EXPECT_EQ(displayrules::write({}), "0");
    EXPECT_TRUE(displayrules::read(displayrules::write({})).empty());

    struct Case {
        const char* what;
        Rule rule;
        std::string stored;
    };
    // Writing keeps only the whole number a score begins with: "70%" becomes "70", "-5 marks"
    // becomes "-5", and "seventy" leaves the element empty. A comparison that is not known goes
    // out as it came, so nothing typed there is lost, while type 7 is stored as 1.
    const Case cases[] = {
        {"a plain rule", {true, 1, "[ovAll]", "=>", "70", "Good<br>work"}, rule("1", "1", "[ovAll]", "=>", "70", "Good<br>work")},
        {"a percent sign typed after the threshold", {true, 0, "Maths", "<", "70%", ""}, rule("1", "0", "Maths", "<", "70", "")},
        {"a threshold in letters", {false, 0, "Maths", "<", "seventy", "x"}, rule("0", "0", "Maths", "<", "", "x")},
        {"a negative threshold", {false, 0, "A", ">", "-5 marks", "x"}, rule("0", "0", "A", ">", "-5", "x")},
        {"a comparison outside the six", {true, 0, "A", "~~", "1", "x"}, rule("1", "0", "A", "~~", "1", "x")},
        {"any type but 0 is a percentage", {true, 7, "A", "=", "1", "x"}, rule("1", "1", "A", "=", "1", "x")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(displayrules::write({c.rule}), c.stored) << c.what;
        // The stored form must be stable: reading it and writing it again may not change a byte,
        // or a list would differ after each save.
        EXPECT_EQ(displayrules::write(displayrules::read(c.stored)), c.stored) << c.what << " reads back unchanged";
    }
}

TEST(DisplayRules, TheThresholdIsAWholeNumberOrZero)
{
    // The text must be a whole number from end to end, so "70.5" gives 0 and not 70. The last case
    // does not fit a 32-bit int and gives 0 as well, instead of a number cut to size.
    const std::pair<const char*, int> cases[] = {{"70", 70}, {"-5", -5}, {"70.5", 0}, {"", 0}, {"x", 0}, {"99999999999", 0}};
    for (const auto& [score, expected] : cases)
        EXPECT_EQ(displayrules::threshold(Rule{true, 0, "", "=", score, ""}), expected) << score;
}

// Each comparison just below, at and just above its threshold of 70 (7000 hundredths), as a
// percentage of the whole test and as a score of one category.
TEST(DisplayRules, TheChoiceComparesHundredthsWithTheThreshold)
{
    struct Case {
        const char* comparison;
        bool below, at, above;
    };
    // "=>" and ">=" both mean at least. "=<" is not taken as a twin of "<=": like any comparison
    // that is not known, it holds for no value.
    const Case cases[] = {{"=", false, true, false}, {"!=", true, false, true}, {"<", true, false, false},
                          {"<=", true, true, false}, {">", false, false, true},  {"=>", false, true, true},
                          {">=", false, true, true},  {"=<", false, false, false}};
    for (const Case& c : cases) {
        for (const int type : {displayrules::percentageType, displayrules::scoreType}) {
            const std::string category = type == displayrules::percentageType ? "[ovAll]" : "Maths";
            // The rule says 70 while results are in hundredths, so the turning point is 70 × 100 =
            // 7000.
            const std::vector<Rule> rules = {{true, type, category, c.comparison, "70", "met"}};
            // A Result holds the category, the score and the percentage in that order; the value
            // under test goes into the figure that the rule's type selects.
            const auto met = [&](std::int64_t value) {
                // The other figure is far off, so a rule comparing the wrong one would show.
                const displayrules::Result result = type == displayrules::percentageType
                    ? displayrules::Result{category, -1000000, value}
                    : displayrules::Result{category, value, -1000000};
                return displayrules::choose(rules, result) != nullptr;
            };
            EXPECT_EQ(met(6999), c.below) << c.comparison << " type " << type;
            EXPECT_EQ(met(7000), c.at) << c.comparison << " type " << type;
            EXPECT_EQ(met(7001), c.above) << c.comparison << " type " << type;
        }
    }
}

TEST(DisplayRules, TheFirstEnabledRuleOfTheCategoryWins)
{
    const std::vector<Rule> rules = {
        {false, 1, "[ovAll]", ">", "0", "disabled"},  {true, 1, "Maths", ">", "0", "other category"},
        {true, 1, "[ovAll]", "<", "50", "too low"},   {true, 1, "[ovAll]", ">", "50", "first met"},
        {true, 1, "[ovAll]", ">", "60", "second met"}, {true, 0, "maths", ">", "0", "lower-case category"},
    };
    // A percentage of 80 passes over the disabled rule, the one for Maths and the one below 50,
    // then meets "> 50". The rule "> 60" would hold too, but comes later in the list.
    const Rule* chosen = displayrules::choose(rules, {"[ovAll]", 0, 8000});
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->text, "first met");
    chosen = displayrules::choose(rules, {"Maths", 0, 100});
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->text, "other category");
    EXPECT_EQ(displayrules::choose(rules, {"[ovAll]", 0, 5000}), nullptr) << "no rule holds at exactly 50";
    EXPECT_EQ(displayrules::choose(rules, {"Other", 100, 100}), nullptr);
    EXPECT_EQ(displayrules::choose(rules, {"[ovAll]", 100, 8000})->text, "first met")
        << "a percentage rule ignores the score";
    // The threshold is the largest 32-bit int. Times 100 it is 214748364700, which needs 64 bits,
    // and the score lies 100 hundredths above it, so the rule holds.
    EXPECT_EQ(displayrules::choose({{true, 0, "[ovAll]", ">", "2147483647", "huge"}}, {"[ovAll]", 214748364800, 0})->text,
              "huge")
        << "the threshold × 100 does not overflow";
}

// Display rules come from list files and job texts: cut short or mutated values must give rules
// or nothing, never a crash (the sanitizers watch the reads).
TEST(DisplayRules, MutatedValuesGiveRulesOrNothing)
{
    std::string good;
    for (int n = 0; n < 3; ++n)
        good += rule("1", "1", "[ovAll]", "<", "40", "Text " + std::to_string(n));
    // The fixed seed gives the same mutations in every run, so a failing round can be repeated.
    std::mt19937 random(7);
    // The cuts run from the empty text to the whole one, both included; cutting may lose rules but
    // never make more than the three.
    for (std::size_t cut = 0; cut <= good.size(); ++cut)
        EXPECT_LE(displayrules::read(good.substr(0, cut)).size(), 3u);
    const std::string pieces[] = {"<dRule>", "</dRule>", "<oScore>", "</oEnabled>", "<", ">", "/", "-", "9"};
    for (int round = 0; round < 2000; ++round) {
        std::string mutated = good;
        for (int change = 0; change < 4; ++change) {
            // The + 1 lets a change fall at the very end, which insert and erase both accept, and
            // keeps the modulo from dividing by zero once the text is empty.
            const std::size_t at = random() % (mutated.size() + 1);
            if (random() % 2)
                mutated.insert(at, pieces[random() % std::size(pieces)]);
            else
                mutated.erase(at, random() % 12);
        }
        const std::vector<Rule> rules = displayrules::read(mutated);
        // Inserted markers can split a rule into more, so the bound here is the general limit and
        // not three.
        EXPECT_LE(rules.size(), displayrules::maxRules);
        // The results of these two calls are dropped: they only have to get through whatever rules
        // the mutated text gave.
        displayrules::choose(rules, {"[ovAll]", 1, 1});
        displayrules::read(displayrules::write(rules));
    }
    EXPECT_EQ(displayrules::read("<dRule><oEnabled>1</oEnabled><oCat>A</oCat>").size(), 0u) << "an unclosed rule";
    std::string tenThousand;
    for (int n = 0; n < 10000; ++n)
        tenThousand += rule("1", "0", "A", "=", "1", "x");
    EXPECT_EQ(displayrules::read(tenThousand).size(), displayrules::maxRules);
}

} // namespace
