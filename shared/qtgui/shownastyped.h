#pragma once
// Captions of menus and buttons take "&" for the mark of an underlined shortcut letter; texts
// the author typed show every "&" as itself.

#include <QString>

#include <string_view>

QString shownAsTyped(std::string_view text);
