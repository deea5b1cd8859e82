/*
 * Converts between the rules text and its rules, and builds and searches the comma lists of
 * outcome indexes that rules hold.
 */
#include "feedbackrules.h"

#include "tagtext.h"

namespace feedbackrules {

namespace {
constexpr std::string_view ruleElement = "ovrule";
}

std::vector<std::string> cutRules(std::string rules)
{
    std::vector<std::string> cut;
    while (static_cast<int>(cut.size()) < maxRules) {
        // cutTag removes the element from this function's own copy of the text, so each turn meets
        // the next rule.
        std::string rule = cutTag(rules, ruleElement);
        if (rule.empty())
            break;
        cut.push_back(std::move(rule));
    }
    return cut;
}

std::string joinRules(const std::vector<std::string>& rules)
{
    std::string text;
    for (const std::string& rule : rules)
        text += "<ovrule>" + rule + "</ovrule>";
    return text;
}

Rule readRule(std::string_view inner)
{
    // The values fill Rule by position, so their order must follow its members.
    return {getTag(inner, "act"), getTag(inner, "fb"),  getTag(inner, "ob"),
            getTag(inner, "crit"), getTag(inner, "txt"), getTag(inner, "slt")};
}

std::string ruleText(const Rule& rule)
{
    return "<ovrule><act>" + rule.act + "</act><fb>" + rule.fb + "</fb><ob>" + rule.ob + "</ob><crit>" + rule.crit +
           "</crit><txt>" + rule.txt + "</txt><slt>" + rule.slt + "</slt></ovrule>";
}

std::string outcomeSelection(const std::vector<int>& checked)
{
    // The leading comma lets the first index be found like the others: 1 and 4 give ",1,4,", and
    // no index gives ",".
    std::string slt = ",";
    for (int index : checked)
        slt += std::to_string(index) + ",";
    return slt;
}

bool outcomeIsListed(std::string_view slt, int index)
{
    return slt.find("," + std::to_string(index) + ",") != std::string_view::npos;
}

} // namespace feedbackrules
