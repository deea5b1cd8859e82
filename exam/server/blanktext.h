#pragma once
// Whether a text names anything. One made only of blanks of any kind (white space of every script,
// the no-break space and the ideographic space among it), control characters and characters that
// show nothing (format characters: the zero-width space, the soft hyphen, direction marks) names
// nobody, however a widget gives it or the code page spells it.

#include <QString>

#include <string_view>

namespace blanktext {

bool onlyBlanks(const QString& text);
// The text as the current code page gives it to a widget.
bool onlyBlanks(std::string_view text);

} // namespace blanktext
