/*
 * Converts a history between its tagged text and a list of entries, keeping the order both ways.
 */
#include "findlists.h"

#include "tagtext.h"

namespace findlists {

std::vector<std::string> entries(const std::string& elements)
{
    std::vector<std::string> result;
    if (elements.size() < 2)
        return result;
    std::string rest = elements;
    // Each cut shortens rest, so the next one finds the following entry; entries beyond the
    // capacity are dropped.
    for (std::string entry = cutTag(rest, "s"); !entry.empty() && result.size() < capacity; entry = cutTag(rest, "s"))
        result.push_back(entry);
    return result;
}

std::string text(const std::vector<std::string>& entries)
{
    std::string result;
    for (const std::string& entry : entries)
        result += "<s>" + entry + "</s>";
    return result;
}

} // namespace findlists
