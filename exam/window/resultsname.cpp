#include "resultsname.h"

#include "fieldmarking.h"

namespace {

constexpr std::size_t longestPart = 80;

// The name as a part of a file name.
std::string fileNamePart(std::string_view name)
{
    std::string part;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const bool refused = byte < 0x20 || byte == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        part += refused ? ' ' : c;
    }
    const std::string blanksOnce = marking::normalisedAnswer(part);
    const std::size_t start = blanksOnce.find_first_not_of(". ");
    return start == std::string::npos ? std::string() : marking::normalisedAnswer(blanksOnce.substr(start, longestPart));
}

} // namespace

std::string proposedResultsName(std::string_view candidate, std::string_view test)
{
    const std::string who = fileNamePart(candidate);
    const std::string what = fileNamePart(test);
    if (who.empty() && what.empty())
        return "Results.ovr";
    return who + (who.empty() || what.empty() ? "" : " - ") + what + ".ovr";
}
