#pragma once
// Texts as objects store them (8-bit in the current code page, lines ended by CR LF) and as
// widgets show them (Unicode, lines ended by LF). Controls that show an object's text convert
// here, through the one code page module.

#include <QString>

#include <string>
#include <string_view>

QString toShownText(std::string_view stored);
// A text stored in codePage rather than the current one.
QString toShownText(std::string_view stored, int codePage);
// Qt's paragraph separators (U+2029, as in a selection) count as line ends too.
std::string toStoredText(const QString& shown);
