#include "textsearch.h"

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
        if (!wholeWords || (startsWord && endsWord))
            return static_cast<int>(offset + at + 1);
        offset += end;
    }
    return 0;
}
