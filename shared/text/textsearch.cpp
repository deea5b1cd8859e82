/*
 * Finds a pattern byte by byte and builds a replaced copy of a value from the hits. The replacing
 * searches anew in what is left of the comparison copy after each hit, so a position counts from
 * the start of the remaining text. Position 0 means no hit and ends the loop, so an empty pattern
 * leaves the value whole with a count of 0.
 */
#include "textsearch.h"

#include <algorithm>

namespace {

bool delimitsBefore(char c)
{
    return c == ' ' || c == '\'' || c == '"';
}

bool delimitsAfter(char c)
{
    return delimitsBefore(c) || c == ',' || c == '.' || c == ';' || c == ':';
}

} // namespace

int findTextPos(std::string_view text, std::string_view pattern, bool wholeWords)
{
    if (pattern.empty())
        return 0;
    // The rest searched starts at offset; a candidate at its very start needs no word before it.
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::string_view rest = text.substr(offset);
        const std::size_t at = rest.find(pattern);
        if (at == std::string_view::npos)
            return 0;
        const std::size_t end = at + pattern.size();
        const bool startsWord = at == 0 || delimitsBefore(rest[at - 1]);
        const bool endsWord = end == rest.size() || delimitsAfter(rest[end]);
        // Whole-word "cat" in "concat cat": the hit at 3 follows an 'n' and is rejected, offset
        // becomes 6, and " cat" gives 6 + 1 + 1 = 8.
        if (!wholeWords || (startsWord && endsWord))
            return static_cast<int>(offset + at + 1);
        offset += end;
    }
    return 0;
}

Replaced replaceInValue(std::string_view value, std::string_view comparison, std::string_view pattern,
                        std::string_view replacement, bool wholeWords)
{
    Replaced replaced;
    // Both copies are cut in step; a comparison copy of another length is cut to the value's.
    comparison = comparison.substr(0, value.size());
    for (int at = findTextPos(comparison, pattern, wholeWords); at >= 1 && replaced.count < maxReplacements;
         at = findTextPos(comparison, pattern, wholeWords)) {
        const std::size_t before = static_cast<std::size_t>(at - 1);
        const std::size_t behind = std::min(before + pattern.size(), value.size());
        replaced.value.append(value.substr(0, before)).append(replacement);
        // Both views must lose the same bytes, or the next position found would cut value in the
        // wrong place.
        value.remove_prefix(behind);
        comparison.remove_prefix(std::min(behind, comparison.size()));
        ++replaced.count;
    }
    replaced.value.append(value);
    return replaced;
}
