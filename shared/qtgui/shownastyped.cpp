/*
 * Decodes the text, then doubles each ampersand: "R&D" becomes "R&&D".
 */
#include "shownastyped.h"

#include "codepage.h"

QString shownAsTyped(std::string_view text)
{
    return codepage::toQString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}
