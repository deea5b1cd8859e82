#pragma once
// The recent pages (20) and test lists (10) of the main window's Reopen menu: most recent
// first, an empty text a free slot.

#include <array>
#include <string>
#include <vector>

namespace recentfiles {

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

// One Reopen menu entry: its caption and the slot it opens.
struct Entry {
    std::string caption;
    int slot;
};

// The entries of the filled entries in slot order, a path standing in two entries shown in neither;
// captions are the path, or the file name less its last four characters.
std::vector<Entry> menuEntries(const std::string* files, std::size_t count, bool fullPaths);

} // namespace recentfiles
