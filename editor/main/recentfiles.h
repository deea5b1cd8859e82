#pragma once
// The recent pages (20) and test lists (10) of the main window's Reopen menu: most recent
// first, an empty text a free slot.

#include <array>
#include <string>
#include <vector>

namespace recentfiles {

// One Reopen menu entry: its caption and the slot it opens.
struct Entry {
    std::string caption;
    int slot;
};

// The entries of the filled entries in slot order, a path standing in two entries shown in neither;
// captions are the path, or the file name less its last four characters.
std::vector<Entry> menuEntries(const std::string* files, std::size_t count, bool fullPaths);

} // namespace recentfiles
