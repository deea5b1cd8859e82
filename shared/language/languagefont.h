#pragma once
// A language's font and reading direction given to a program's windows, from the header values
// of its section. Fonts have no character set here: the header's character set chooses the code
// page of the text conversion instead (codepage.h).

#include <QFont>

#include <string_view>
#include <vector>

class QWidget;

namespace languagefont {

// The header's font name (8-bit, current code page) at pointSize points; a size below 1 leaves
// the default size, and sizes past the largest a window can use are held to it.
QFont font(std::string_view name, int pointSize);

// The font on the application and on each of forms (which may carry a font of their own), and
// the reading direction on the application: 0 left to right; 1, 2 and 3 right to left. Every
// widget measures in the font on return, before the event loop runs.
void applyFontAndDirection(std::string_view fontName, int fontSize, int direction,
                           const std::vector<QWidget*>& forms = {});

} // namespace languagefont
