/*
 * Builds a link by checking the path and then joining it to the address as it stands, with no
 * separator added; an empty path passes the check and gives the address alone.
 */
#include "projectlinks.h"

#include <algorithm>

namespace projectlinks {
namespace {

bool isPathCharacter(char c)
{
    // Leaving out ":", "?" and "#" means a path can carry no scheme, query or fragment.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || std::string_view(".-_/~%").find(c) != std::string_view::npos;
}

bool isPlainRelativePath(std::string_view path)
{
    return std::all_of(path.begin(), path.end(), isPathCharacter) && !path.starts_with('/')
        && path.find("..") == std::string_view::npos && path.find("//") == std::string_view::npos;
}

} // namespace

std::optional<std::string> linkTo(std::string_view address, std::string_view path)
{
    if (address.empty() || !isPlainRelativePath(path))
        return std::nullopt;
    return std::string(address) + std::string(path);
}

} // namespace projectlinks
