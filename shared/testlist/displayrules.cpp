#include "displayrules.h"

#include "tagtext.h"

namespace displayrules {

std::vector<Rule> read(std::string_view displayRules)
{
    std::string rest(displayRules);
    std::vector<Rule> rules;
    while (rules.size() < maxRules) {
        const std::string rule = cutTag(rest, "dRule");
        if (rule.empty())
            break;
        rules.push_back({getTagInt(rule, "oEnabled", 0) != 0, getTagInt(rule, "oType", 0), getTag(rule, "oCat"),
                         getTag(rule, "oComp"), getTagInt(rule, "oScore", 0), getTag(rule, "oText")});
    }
    return rules;
}

} // namespace displayrules
