#pragma once
// The screen cursor: one cursor over every window of the program while a drag or resize goes on,
// whatever control the pointer is over.

#include <Qt>

void setScreenCursor(Qt::CursorShape shape);
// Back to each control's own cursor.
void resetScreenCursor();
