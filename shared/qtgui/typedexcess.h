#pragma once
// Keeping a text box to its most characters when a key or a paste went over it.

#include <QTextCursor>

// Removes excess characters just typed: those before the cursor, or the text's end when the
// cursor stands too near the start to take them all.
void cutTypedExcess(QTextCursor cursor, int excess);
