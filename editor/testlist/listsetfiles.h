#pragma once
// The files of the named sets of open test lists (folder: listsetsfolder.h). Each "<name>.txt"
// is a set and holds its open-lists text; "currentset" holds the whole name of the current set.
// All are plain text.

#include <string>
#include <string_view>
#include <vector>

namespace listsets {

// The current set's name, "" when there is none (no file).
std::string currentSetName();
// Writes name as the current set; a failed write is not reported.
void writeCurrentSetName(std::string_view name);

// The file of the set of that name.
std::string setFile(std::string_view name);
// The names of the sets, sorted by name.
std::vector<std::string> setNames();

// The set a Sets menu item stands for: its caption without any "&".
std::string nameFromCaption(std::string_view caption);

} // namespace listsets
