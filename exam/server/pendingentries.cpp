/*
 * Holds named entries in a list and converts them to and from tagged text. append does not look
 * for an earlier entry of the same name, so names can repeat, and putFirst and remove act on the
 * first match only. read returns what it finds without storing it, so the caller must add the
 * entries itself.
 */
#include "pendingentries.h"

#include <algorithm>

namespace {

template <typename List>
auto firstNamed(List& entries, std::string_view name)
{
    return std::find_if(entries.begin(), entries.end(), [name](const PendingEntries::Entry& entry) { return entry.name == name; });
}

} // namespace

void PendingEntries::putFirst(std::string name, std::string value)
{
    if (const auto old = firstNamed(entries, name); old != entries.end())
        entries.erase(old);
    entries.push_front({std::move(name), std::move(value)});
}

void PendingEntries::append(std::string name, std::string value)
{
    entries.push_back({std::move(name), std::move(value)});
}

bool PendingEntries::remove(std::string_view name)
{
    const auto found = firstNamed(entries, name);
    if (found == entries.end())
        return false;
    entries.erase(found);
    return true;
}

const PendingEntries::Entry* PendingEntries::find(std::string_view name, std::size_t skip) const
{
    for (const Entry& entry : entries) {
        // skip goes down only on a matching name: in a, b, a, looking for a with skip 1 gives the
        // third entry.
        if (entry.name == name && skip-- == 0)
            return &entry;
    }
    return nullptr;
}

std::string PendingEntries::text() const
{
    std::size_t length = 0;
    // The 5 counts the characters of "<", ">", "</" and ">": name "media7" with value "xy" and no
    // separator takes 12 + 2 + 5 = 19. Reserving the exact length spares the appends from
    // reallocating.
    for (const Entry& entry : entries)
        length += entry.name.size() * 2 + entry.value.size() + 5 + separator.size();
    std::string text;
    text.reserve(length);
    for (const Entry& entry : entries)
        text.append("<").append(entry.name).append(">").append(entry.value).append("</").append(entry.name).append(">").append(separator);
    return text;
}

std::vector<PendingEntries::Entry> PendingEntries::read(std::string_view text) const
{
    std::vector<Entry> found;
    const std::string opening = "<" + prefix;
    for (std::size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at)) {
        const std::size_t nameEnd = text.find('>', at);
        if (nameEnd == std::string_view::npos)
            break;
        std::string name(text.substr(at + 1, nameEnd - at - 1));
        // The whole name is matched up to its ">", so "</media12>" does not close "media1".
        const std::size_t close = text.find("</" + name + ">", nameEnd + 1);
        if (close == std::string_view::npos || close == nameEnd + 1)
            break;
        found.push_back({std::move(name), std::string(text.substr(nameEnd + 1, close - nameEnd - 1))});
        // The name was moved into the entry, so its length is read from there; 3 covers "</" and
        // ">". Going on behind the end tag keeps elements inside a value from being read as
        // entries.
        at = close + found.back().name.size() + 3;
    }
    return found;
}
