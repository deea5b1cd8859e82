#pragma once
// The screen cursor: one cursor over every window of the program while a drag or resize goes on,
// whatever control the pointer is over.

#include <Qt>

void setScreenCursor(Qt::CursorShape shape);
// Back to each control's own cursor.
void resetScreenCursor();

// The cursor that shows what a press at a box's edge zones would do (editzones' drag modes): the
// sizing cursors in the right and bottom zones, the hand elsewhere.
Qt::CursorShape zoneCursor(int dragMode);
