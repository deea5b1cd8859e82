#pragma once
// A recent-files list, most recent first, an empty text a free slot.

#include <array>
#include <string>

namespace recentlist {

// Puts path in front: its earlier copies are emptied, the entries move down to the first free
// slot (the one an earlier copy left, else the end, where the last entry drops off).
template <std::size_t N>
void addInFront(std::array<std::string, N>& entries, const std::string& path)
{
    for (std::string& slot : entries)
        if (slot == path)
            slot.clear();
    std::string carry = entries[0];
    for (std::size_t i = 1; i < N; ++i) {
        std::string old = entries[i];
        entries[i] = carry;
        if (old.empty())
            break;
        carry = old;
    }
    entries[0] = path;
}

} // namespace recentlist
