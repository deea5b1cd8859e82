#pragma once
// The captions of the Reopen sub-menu: a recent set by its name, and where another recent set has
// the same name, by its folder too, so that the two can be told apart.

#include <string>
#include <vector>

namespace recentcaptions {

// The caption of each entry (recent sets, "" a free slot, which gets ""): the file name without
// its extension, followed by "  (" folder ")" when another entry's name is the same.
std::vector<std::string> captionsOf(const std::vector<std::string>& entries);

} // namespace recentcaptions
