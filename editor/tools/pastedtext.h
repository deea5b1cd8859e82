#pragma once
// Text from the clipboard or the pasteboard, which may come from anywhere, as the carried text the
// page objects take: the stored code page, and nothing that could open, close or stand in for an
// element of the page's tag text.

#include <QString>

#include <string>

namespace pastedtext {

// The text in the current code page (what it cannot hold becomes "?", lines ended by CR LF),
// without NUL characters and with the angle brackets of every tag marker dropped ("<b>x</b>"
// becomes "bx/b"; "a < b" stays).
std::string carried(const QString& text);

} // namespace pastedtext
