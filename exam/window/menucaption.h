#pragma once
// Menu captions from banks and servers are shown as written: "&" would otherwise mark a
// shortcut letter.

#include "codepage.h"

#include <QString>

#include <string_view>

inline QString plainMenuCaption(std::string_view text)
{
    return codepage::toQString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
