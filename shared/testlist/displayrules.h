#pragma once
// The display rules of a test list (its "displayRules" element): what the results show for a
// score or percentage of the whole test or of a category. Each rule is a "dRule" element of six
// elements in this order: oEnabled, oType, oCat, oComp, oScore, oText; a list without rules holds
// "0". The editor, the exam program and the web test all read, write and choose rules here, so
// they never disagree on which rules there are or which one applies.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace displayrules {

inline constexpr std::size_t maxRules = 50;
// The oCat of a rule for the results of the whole test.
inline constexpr std::string_view wholeTest = "[ovAll]";
inline constexpr int scoreType = 0, percentageType = 1;

struct Rule {
    bool enabled = false;   // oEnabled: any whole number but 0; missing or unreadable is 0
    int type = scoreType;   // oType: 0 score, 1 percentage (missing or unreadable is 0)
    std::string category;   // oCat: a category name, or wholeTest
    std::string comparison; // oComp: "=", "!=", "<", "<=", ">", "=>" (">=" read alike)
    std::string score;      // oScore as it stands; threshold() gives its number
    std::string text;       // oText: what the results show

    bool operator==(const Rule&) const = default;
};

// The rules of a displayRules value in order: dRule elements taken one after another, at most
// maxRules, ending at the first empty one.
std::vector<Rule> read(std::string_view displayRules);

// The displayRules value of rules: the first maxRules, or "0" when there are none. oEnabled and
// oType are written "1" or "0" (any type but 0 as a percentage); oScore keeps only its minus
// signs and digits, so that a typed "70%" is written "70".
std::string write(const std::vector<Rule>& rules);

// The threshold of a rule in whole marks or percent; 0 when oScore is not a whole number.
std::int32_t threshold(const Rule& rule);

// A result to choose a rule for: its category (wholeTest for the whole test) and its score and
// percentage in hundredths.
struct Result {
    std::string_view category;
    std::int64_t scoreHundredths = 0;
    std::int64_t percentageHundredths = 0;
};

// The first enabled rule of the result's category whose comparison of the result (the
// percentage for type 1, else the score) with the threshold × 100 holds; nullptr when none does.
// A comparison outside the six never holds.
const Rule* choose(const std::vector<Rule>& rules, const Result& result);

} // namespace displayrules
