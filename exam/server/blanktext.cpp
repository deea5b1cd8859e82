/*
 * Tests a text character by character for showing nothing; an empty text counts as blank, since
 * all_of holds for no characters.
 */
#include "blanktext.h"

#include "codepage.h"

#include <algorithm>

namespace blanktext {

bool onlyBlanks(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
}

bool onlyBlanks(std::string_view text)
{
    return onlyBlanks(codepage::toQString(text));
}

} // namespace blanktext
