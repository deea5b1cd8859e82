/*
 * Selects the excess characters through its own copy of the cursor and removes them in one edit.
 */
#include "typedexcess.h"

#include <algorithm>

void cutTypedExcess(QTextCursor cursor, int excess)
{
    const int end = cursor.position();
    cursor.setPosition(std::max(0, end - excess));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // With the cursor at 2 and an excess of 5 only 2 characters get selected, so the last 5 of the
    // text are taken instead.
    if (cursor.selectionEnd() - cursor.selectionStart() < excess) {
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excess);
    }
    cursor.removeSelectedText();
}
