/*
 * Converts display rules between their tag text and Rule values, and picks the rule that applies
 * to a result. Scores stay text from read to write and become numbers only in threshold, when
 * choose compares them. Since choose returns the first match, the order of the rules, which read
 * and write both keep, is part of their meaning.
 */
#include "displayrules.h"

#include "integertext.h"
#include "tagtext.h"

#include <algorithm>
#include <iterator>

namespace displayrules {
namespace {

std::string element(std::string_view name, std::string_view value)
{
    std::string text;
    text.append("<").append(name).append(">").append(value).append("</").append(name).append(">");
    return text;
}

std::string signedDigits(std::string_view typed)
{
    std::string kept;
    std::copy_if(typed.begin(), typed.end(), std::back_inserter(kept),
                 [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
    return kept;
}

// Whether value compares with threshold as the token says; never for an unknown token.
bool holds(std::string_view comparison, std::int64_t value, std::int64_t threshold)
{
    if (comparison == "=")
        return value == threshold;
    if (comparison == "!=")
        return value != threshold;
    if (comparison == "<")
        return value < threshold;
    if (comparison == "<=")
        return value <= threshold;
    if (comparison == ">")
        return value > threshold;
    if (comparison == "=>" || comparison == ">=")
        return value >= threshold;
    return false;
}

} // namespace

std::vector<Rule> read(std::string_view displayRules)
{
    // cutTag shortens the text it is given, so the loop works on its own copy.
    std::string rest(displayRules);
    std::vector<Rule> rules;
    while (rules.size() < maxRules) {
        const std::string rule = cutTag(rest, "dRule");
        if (rule.empty())
            break;
        // The values fill Rule by position. Four strings follow one another, so two of them
        // swapped would still compile.
        rules.push_back({getTagInt(rule, "oEnabled", 0) != 0, getTagInt(rule, "oType", scoreType), getTag(rule, "oCat"),
                         getTag(rule, "oComp"), getTag(rule, "oScore"), getTag(rule, "oText")});
    }
    return rules;
}

std::string write(const std::vector<Rule>& rules)
{
    std::string value;
    for (std::size_t i = 0; i < rules.size() && i < maxRules; ++i) {
        const Rule& rule = rules[i];
        value += element("dRule", element("oEnabled", rule.enabled ? "1" : "0")
                                      + element("oType", rule.type != scoreType ? "1" : "0")
                                      + element("oCat", rule.category) + element("oComp", rule.comparison)
                                      + element("oScore", signedDigits(rule.score)) + element("oText", rule.text));
    }
    return value.empty() ? "0" : value;
}

std::int32_t threshold(const Rule& rule)
{
    // A rule whose score cannot be read still takes part in the choice, compared with 0.
    return readInt32(rule.score).value_or(0);
}

// The pointer returned points into rules, so it holds only while that vector exists and is not
// changed.
const Rule* choose(const std::vector<Rule>& rules, const Result& result)
{
    for (const Rule& rule : rules) {
        if (!rule.enabled || rule.category != result.category)
            continue;
        const std::int64_t value = rule.type == percentageType ? result.percentageHundredths : result.scoreHundredths;
        // Hundredths keep fractions exact: 69.95 percent arrives as 6995 and is below a threshold
        // of 70, which becomes 7000. The product is formed in 64 bits because a 32-bit one would
        // overflow for thresholds above 21474836.
        if (holds(rule.comparison, value, std::int64_t{threshold(rule)} * 100))
            return &rule;
    }
    return nullptr;
}

} // namespace displayrules
