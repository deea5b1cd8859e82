#pragma once
// The display rules of a test list (its "displayRules" element): what the results show for a
// score or percentage of the whole test or of a category. Each rule is a "dRule" element of six
// elements in this order: oEnabled, oType, oCat, oComp, oScore, oText. The exam program and the
// web test read the rules here, so they never disagree on which rules there are.

#include <string>
#include <string_view>
#include <vector>

namespace displayrules {

inline constexpr std::size_t maxRules = 50;

struct Rule {
    bool enabled = false;   // oEnabled: any whole number but 0; missing or unreadable is 0
    int type = 0;           // oType: 0 score, 1 percentage
    std::string category;   // oCat: a category name, or "[ovAll]" for the whole test
    std::string comparison; // oComp: "=", "!=", "<", "<=", ">", ">=" (or "=>")
    int score = 0;          // oScore: the threshold, a whole number
    std::string text;       // oText: what the results show
};

// The rules of a displayRules value in order: dRule elements taken one after another, at most
// maxRules, ending at the first empty one. Readers are lenient: a missing number counts as 0.
std::vector<Rule> read(std::string_view displayRules);

} // namespace displayrules
