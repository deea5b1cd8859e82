#pragma once
// The display rules applied to a marked test: the text of the first rule that the score or
// percentage of the whole test or of one category meets. The server receives the chosen text as
// written; the results show it cut at "ovstatusmrk" (what follows is for the server only) with
// its break tags as line breaks.

#include <cstdint>
#include <string>
#include <string_view>

namespace testmarking {

// rules: the test setting displayRules; category: a category name, or "[ovAll]" for the whole
// test; score and percentage in hundredths. The chosen rule's text is appended to
// displayRuleResults as "<r>" + text + "</r>". Returns the text to show, "" when no rule is met.
std::string evaluateDisplayRules(std::string_view rules, std::string_view category, std::int64_t score,
                                 std::int64_t percentage, std::string& displayRuleResults);

// A rule's text as the results show it.
std::string shownRuleText(std::string_view text);

} // namespace testmarking
