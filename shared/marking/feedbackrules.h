#pragma once
// The page's feedback rules (the page setting fbRules): a run of "ovrule" elements, each naming
// an action, a feedback box, an answer object ("0" the whole page) and a criterion on that
// object's marking result. The page editor, its preview, the exam program and the web output all
// read the rules through here, so they are cut the same way everywhere. Bytes in, bytes out.

#include <string>
#include <string_view>
#include <vector>

namespace feedbackrules {

// The editor and the evaluators use at most this many rules.
constexpr int maxRules = 40;

// What the add-rule button appends: action 0, box "0" (none), the page, criterion 0.
constexpr std::string_view newRuleText = "<ovrule><act>0</act><fb>0</fb><ob>0</ob><crit>0</crit></ovrule>";

// The actions and criteria by their list index (-1: none chosen, the rule never acts).
enum Action { showWhenHolds = 0, showAlways = 1, showByDefault = 2, hideWhenHolds = 3 };
enum Criterion { totalIsMaximum = 0, totalIsMinimum = 1, totalInRange = 2, outcomeListed = 3 };

// The inner texts of the rules, in order: cut one by one, stopping at the first missing or empty
// rule, at most maxRules.
std::vector<std::string> cutRules(std::string rules);
// The rules text of inner texts: each wrapped in its element, nothing between them.
std::string joinRules(const std::vector<std::string>& rules);

// One rule's elements as stored (an element that is missing reads as empty).
struct Rule {
    std::string act;
    std::string fb;
    std::string ob;
    std::string crit;
    std::string txt;
    std::string slt;
};
Rule readRule(std::string_view inner);
// The whole rule element as the rules editor writes it: act, fb, ob, crit, txt, slt in this order.
std::string ruleText(const Rule& rule);

// The slt value of the checked outcome indexes (ascending): "," and each index followed by ",".
std::string outcomeSelection(const std::vector<int>& checked);
// Whether outcome index is listed in an slt value (",11," lists 11, not 1).
bool outcomeIsListed(std::string_view slt, int index);

} // namespace feedbackrules
