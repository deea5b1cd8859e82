#pragma once
// Conversion between the suite's 8-bit texts (the current language's Windows code page) and
// Unicode, which Qt widgets and the file system speak. The only module that knows code pages.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace codepage {

// The Windows code page of a language file's "characterset" number (0 and 1 give 1252).
int fromCharacterSet(int characterSet);

// The code page in which all 8-bit texts are read and written from now on (default 1252).
void setCurrent(int codePage);
int current();

// 8-bit text of the current code page to UTF-8 and back. Characters the code page cannot hold
// become "?".
std::string toUtf8(std::string_view text);
std::string fromUtf8(std::string_view utf8);
// toUtf8 and fromUtf8 in the given code page rather than the current one.
std::string toUtf8(std::string_view text, int codePage);
std::string fromUtf8(std::string_view utf8, int codePage);

// The same for texts that meet a widget.
QString toQString(std::string_view text);
std::string fromQString(const QString& text);
QString toQString(std::string_view text, int codePage);
std::string fromQString(const QString& text, int codePage);

// All or nothing: none when a character has no place in the target or the input is not what its
// character set says (no "?" stands in). fromUtf8Exactly writes the current code page; recode
// converts between character sets by their iconv names ("UTF-8", "ISO8859-1", "CP1251"), and
// none also when iconv does not know one of them.
std::optional<std::string> fromUtf8Exactly(std::string_view utf8);
std::optional<std::string> recode(std::string_view text, const std::string& from, const std::string& to);

// Lower case of a text as the code page defines it (not the C locale).
std::string lowerCase(std::string_view text);

// Orders two texts without regard to letter case, by the characters the code page gives them
// (not by their bytes, nor by the C locale): below 0 when a comes first, 0 when they are alike.
int compareIgnoringCase(std::string_view a, std::string_view b);

} // namespace codepage
