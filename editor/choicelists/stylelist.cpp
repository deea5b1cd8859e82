/*
 * Converts between a stored style value and a position in the list that entries builds.
 */
#include "stylelist.h"

#include "integertext.h"

namespace stylelist {

std::vector<std::string> entries(std::string_view first, std::string_view second,
                                 const std::vector<std::string>& styleNames)
{
    std::vector<std::string> list{std::string(first), std::string(second)};
    list.insert(list.end(), styleNames.begin(), styleNames.end());
    return list;
}

int entryOf(std::string_view value, const std::vector<std::string>& styleNames, int whenNotFound)
{
    // A negative number such as "-1" is no entry, so it goes on to the name search.
    if (const std::optional<std::int32_t> n = readInt32(value); n && *n >= 0)
        return *n;
    // Two fixed entries precede the names, so a match at i = 0 gives entry 2.
    for (std::size_t i = 0; i < styleNames.size() && i < maxStyles && !styleNames[i].empty(); ++i)
        if (styleNames[i] == value)
            return static_cast<int>(i) + 2;
    return whenNotFound;
}

std::string valueOf(int entry, std::string_view entryText)
{
    return entry < 2 ? std::to_string(entry) : std::string(entryText);
}

} // namespace stylelist
