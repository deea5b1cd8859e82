/*
 * Checks name parts and joins them into a file name; name itself checks nothing, so isSafePart
 * must have accepted both parts first.
 */
#include "contentfilename.h"

#include <algorithm>

namespace contentfilename {

namespace {

bool isNameCharacter(char c)
{
    // Dots and slashes are outside these ranges, so a part such as "../x" is refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

} // namespace

bool isSafePart(std::string_view part)
{
    return !part.empty() && part.size() <= longestPart && std::all_of(part.begin(), part.end(), isNameCharacter);
}

std::string name(std::string_view contentId, std::string_view package)
{
    return "Server" + std::string(contentId) + "_" + std::string(package);
}

} // namespace contentfilename
