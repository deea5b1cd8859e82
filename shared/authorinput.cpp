/*
 * Finds tag markers in one pass over the text, trying each "<" in turn.
 */
#include "authorinput.h"

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

bool holdsTagMarker(std::string_view value)
{
    for (std::size_t open = value.find('<'); open != std::string_view::npos; open = value.find('<', open + 1)) {
        std::size_t at = open + 1;
        if (at < value.size() && value[at] == '/')
            ++at;
        // Stopping at "<" leaves it for the next search: in "<a<b>" the second one matches.
        while (at < value.size() && value[at] != '>' && value[at] != '<' && !isBlank(value[at]))
            ++at;
        if (at < value.size() && value[at] == '>')
            return true;
    }
    return false;
}
