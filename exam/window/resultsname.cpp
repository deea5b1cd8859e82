/*
 * Builds the file name in steps: each name is made fit for a file name, the two are joined, and a
 * finish time is added when no candidate is known. The functions work on bytes and keep no state.
 */
#include "resultsname.h"

#include "fieldmarking.h"

#include <algorithm>

namespace {

constexpr std::size_t longestPart = 80;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The name as a part of a file name.
std::string fileNamePart(std::string_view name)
{
    std::string part;
    for (const char c : name) {
        // As a signed char, a byte from 0x80 up would be negative and count as a control
        // character.
        const auto byte = static_cast<unsigned char>(c);
        const bool refused = byte < 0x20 || byte == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        part += refused ? ' ' : c;
    }
    const std::string blanksOnce = marking::normalisedAnswer(part);
    // Leading dots and blanks go together: "../x" has become ".. x" by now and ends as "x".
    const std::size_t start = blanksOnce.find_first_not_of(". ");
    return start == std::string::npos ? std::string() : marking::normalisedAnswer(blanksOnce.substr(start, longestPart));
}

// "2026-12-15 14-32-07" from "20261215143207"; "" when the stamp is not of that form.
std::string finishTime(std::string_view stamp)
{
    constexpr std::size_t stampLength = 14;
    // Only the first 14 characters are checked and used; a longer stamp passes and its rest is
    // ignored.
    if (stamp.size() < stampLength || !std::all_of(stamp.begin(), stamp.begin() + stampLength, isDigit))
        return {};
    const auto at = [stamp](std::size_t start, std::size_t length) { return std::string(stamp.substr(start, length)); };
    return at(0, 4) + "-" + at(4, 2) + "-" + at(6, 2) + " " + at(8, 2) + "-" + at(10, 2) + "-" + at(12, 2);
}

} // namespace

std::string proposedResultsName(std::string_view candidate, std::string_view test, std::string_view finishStamp)
{
    const std::string who = fileNamePart(candidate);
    const std::string what = fileNamePart(test);
    std::string name = who + (who.empty() || what.empty() ? "" : " - ") + what;
    const std::string when = who.empty() ? finishTime(finishStamp) : std::string();
    // The time was settled before this fallback, so two unknown names with a valid stamp give
    // "Results 2026-12-15 14-32-07.ovr".
    if (name.empty())
        name = "Results";
    return name + (when.empty() ? "" : " " + when) + ".ovr";
}
