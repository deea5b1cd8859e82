/*
 * Wraps each outcome entry in a pair of markers and splits such a list back into entries; entries
 * are stored unescaped, so one must not contain the closing marker if it is to come back whole.
 */
#include "choicelist.h"

namespace marking {

namespace {

constexpr std::string_view openMarker = "<c>";
constexpr std::string_view closeMarker = "</c>";

} // namespace

std::string choiceListText(const std::vector<std::string>& entries)
{
    std::string list;
    for (const std::string& entry : entries)
        list.append(openMarker).append(entry).append(closeMarker);
    return list;
}

std::vector<std::string> choiceListEntries(std::string_view list)
{
    std::vector<std::string> entries;
    std::size_t at = list.find(openMarker);
    while (at != std::string_view::npos) {
        const std::size_t start = at + openMarker.size();
        const std::size_t end = list.find(closeMarker, start);
        // An element without its closing marker ends the reading: "<c>a</c><c>b" gives only "a".
        if (end == std::string_view::npos)
            break;
        entries.emplace_back(list.substr(start, end - start));
        at = list.find(openMarker, end + closeMarker.size());
    }
    return entries;
}

} // namespace marking
