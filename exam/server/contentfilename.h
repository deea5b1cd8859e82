#pragma once
// The name of a test received from the server in the content folder: "Server" + content id + "_"
// + package. Both come from the server, so each must be a plain name part before it names a
// file: letters, digits, "-" and "_", at most 64 characters, never empty.

#include <string>
#include <string_view>

namespace contentfilename {

inline constexpr std::size_t longestPart = 64;

bool isSafePart(std::string_view part);
// The file name of that content's package; only for parts that are safe.
std::string name(std::string_view contentId, std::string_view package);

} // namespace contentfilename
