#pragma once
// The font of an answer field, drop-down menu or drag item, in the editor and the exam program
// alike: the kind's tags prefix + "FontName" (Verdana when empty), prefix + "FontSize" and
// prefix + "FontStyle" (1 bold, 2 italic, 3 underlined, 4 bold italic, 5 bold underlined,
// 6 italic underlined, 7 all three; anything else plain).

#include <QFont>

#include <string_view>

// fallbackSize stands for a missing or unreadable size; a size below 1 counts as 1.
QFont kindFont(std::string_view props, std::string_view prefix, int fallbackSize);
