/*
 * Converts to stored bytes, then drops NULs before tag markers, so no NUL can hide one.
 */
#include "pastedtext.h"

#include "storedtext.h"
#include "tagescape.h"

#include <algorithm>

namespace pastedtext {

std::string carried(const QString& text)
{
    std::string bytes = toStoredText(text);
    std::erase(bytes, '\0');
    return dropTagMarkers(bytes);
}

} // namespace pastedtext
