// The display rules and the web test's user records, as a test list's settings hold them: the
// first byte picks which. Both give at most their limit of entries, and choosing a rule for any
// result stays within the rules read.
#include "displayrules.h"
#include "fuzzinput.h"
#include "userrecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const bool users = input.byte() % 2 == 1;
    const std::string_view text = input.rest();
    if (users) {
        fuzzing::require(userrecords::read(text, 200).size() <= 200, "at most the limit of users");
        return 0;
    }
    const std::vector<displayrules::Rule> rules = displayrules::read(text);
    fuzzing::require(rules.size() <= displayrules::maxRules, "at most maxRules rules");
    for (const displayrules::Rule& rule : rules) {
        const displayrules::Result result{rule.category, std::int64_t(displayrules::threshold(rule)) * 100, 5000};
        const displayrules::Rule* chosen = displayrules::choose(rules, result);
        fuzzing::require(!chosen || (chosen >= rules.data() && chosen < rules.data() + rules.size()),
                         "the chosen rule is one of those read");
    }
    displayrules::write(rules);
    return 0;
}
