/*
 * Searches a copy, case-folded unless case counts, but replaces in the value itself.
 */
#include "storedreplace.h"

#include "codepage.h"
#include "tagescape.h"

std::optional<Replaced> replaceInStoredValue(const std::string& value, std::string_view pattern,
                                             std::string_view replacement, bool matchCase, bool wholeWords)
{
    const std::string comparison = matchCase ? value : codepage::lowerCase(value);
    if (findTextPos(comparison, pattern, wholeWords) < 1)
        return std::nullopt;
    Replaced result = replaceInValue(value, comparison, pattern, replacement, wholeWords);
    // The whole result is tested, as kept and new text can join: "b>" for "x" in "<x" gives "<b>".
    if (holdsTagMarker(result.value))
        return std::nullopt;
    return result;
}
