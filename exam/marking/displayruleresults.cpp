#include "displayruleresults.h"

#include "displayrules.h"
#include "textoperations.h"

namespace testmarking {

std::string shownRuleText(std::string_view text)
{
    std::string shown(text.substr(0, text.find("ovstatusmrk")));
    for (const char* lineBreak : {"<br/>", "<br />", "<br>"})
        shown = replaceAll(shown, lineBreak, "\r\n");
    return shown;
}

std::string evaluateDisplayRules(std::string_view rules, std::string_view category, std::int64_t score,
                                 std::int64_t percentage, std::string& displayRuleResults)
{
    const std::vector<displayrules::Rule> read = displayrules::read(rules);
    const displayrules::Rule* met = displayrules::choose(read, {category, score, percentage});
    if (!met)
        return {};
    displayRuleResults += "<r>" + met->text + "</r>";
    return shownRuleText(met->text);
}

} // namespace testmarking
