#include "serverdatanames.h"

#include "randomsource.h"

#include <algorithm>
#include <cctype>

namespace serverdatanames {
namespace {

constexpr std::uint32_t secretNumberBound = 999999999;

std::string secretNumber()
{
    return std::to_string(platform::cryptoRandomBelow(secretNumberBound));
}

bool isNumber(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// name with the number between head and tail replaced by "#" when it has that form (the tail
// followed by anything when open).
std::string shaped(std::string_view name, std::string_view head, std::string_view tail, bool open)
{
    const std::size_t end = name.find(tail, head.size());
    if (!name.starts_with(head) || end == std::string_view::npos || !isNumber(name.substr(head.size(), end - head.size()))
        || (!open && end + tail.size() != name.size()))
        return std::string(name);
    return std::string(head) + "#" + std::string(name.substr(end));
}

} // namespace

std::string userListName()
{
    return "r" + secretNumber() + "ls";
}

std::string resultsFolderName()
{
    return "rf" + secretNumber() + "v";
}

std::string shape(std::string_view relativePath)
{
    // Both lie at the top of the test's folder.
    const std::size_t slash = relativePath.find('/');
    const std::string_view top = relativePath.substr(0, slash);
    const std::string_view below = slash == std::string_view::npos ? std::string_view() : relativePath.substr(slash);
    std::string shapedTop = shaped(top, "rf", "v", false);
    if (shapedTop == top)
        shapedTop = shaped(top, "r", "ls.", true);
    return shapedTop + std::string(below);
}

} // namespace serverdatanames
