#pragma once
// The answers of a result record, as the results server reads them back.

#include "tagescape.h"
#include "tagtext.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace resultsserver {

// The answers of a record's answer element (panswers or qanswers) for page or question n, each
// read back from the list form.
inline std::vector<std::string> recordAnswers(std::string_view record, std::string_view element, int n)
{
    const std::string answers = getTag(getTag(record, element), "s" + std::to_string(n));
    std::vector<std::string> entries;
    std::size_t at = 0;
    while (const std::optional<std::string_view> entry = nextElement(answers, "a", at))
        entries.push_back(unescapeListEntry(*entry));
    return entries;
}

} // namespace resultsserver
