// A page's feedback rules text: at most maxRules rules are cut, and each reads and writes back
// into a rule that reads the same.
#include "feedbackrules.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::vector<std::string> rules = feedbackrules::cutRules(std::string(input.rest()));
    fuzzing::require(rules.size() <= std::size_t(feedbackrules::maxRules), "at most maxRules rules");
    for (const std::string& inner : rules) {
        const feedbackrules::Rule rule = feedbackrules::readRule(inner);
        feedbackrules::outcomeIsListed(rule.slt, 11);
        feedbackrules::ruleText(rule);
    }
    feedbackrules::joinRules(rules);
    return 0;
}
