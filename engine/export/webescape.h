#pragma once
// Text written into web output. Page texts, names from a bank or a user list and candidates'
// answers travel between people, so each place a value lands in has its own escaper, and no value
// can change the structure of a page, a script or a path.

#include <string>
#include <string_view>

namespace webescape {

// Element text: "&", "<" and ">" as entities.
std::string htmlText(std::string_view text);

// An attribute value in double or single quotes: element text escaping and both quotes.
std::string htmlAttribute(std::string_view text);

// The inside of a JavaScript string literal in either quotes: backslash, both quotes, CR and LF
// escaped; "</" written "<\/" and "<!--" "<\!--", so the literal can neither close nor confuse
// the script element around it.
std::string scriptString(std::string_view text);

// The inside of a PHP string literal in double quotes: backslash, double quote and "$" escaped,
// so the value can neither end the literal nor bring in a variable.
std::string phpDoubleQuoted(std::string_view text);

// The inside of a PHP string literal in single quotes: backslash and quote escaped.
std::string phpSingleQuoted(std::string_view text);

// One item of a list that PHP and JavaScript both read, in double quotes: backslash, double
// quote, "$" and line breaks escaped, so that it means the same text in both languages.
std::string listItem(std::string_view text);

// One name of a URL path (a folder or file name in the current code page): letters, digits and
// "-", ".", "_", "~" kept, every other byte of its UTF-8 form written "%" and two hex digits.
std::string urlPathSegment(std::string_view name);

// A part of a file name built from page data (object ids): letters, digits, "_" and "-" kept,
// every other byte "_", so the name stays inside its folder.
std::string fileNamePart(std::string_view text);

// Whether a link may go into a page: http, https and mailto addresses and relative links; any
// other scheme ("javascript:", "data:", "file:") is refused. The scheme is found as a browser
// finds it, after dropping tabs and line breaks and leading blanks and control characters.
bool isSafeLink(std::string_view link);

} // namespace webescape
