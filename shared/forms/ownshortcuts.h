#pragma once
// Qt keeps the shortcuts of a window live while one of its tool windows is active, so a key that
// both give to an action of their own would answer neither ("Ambiguous shortcut overload"): Ctrl+A
// in the property inspector, Ctrl+N in the test list window. A tool window given precedence here
// answers the keys of its own enabled actions itself while it is active; a key its focused control
// takes (Ctrl+A in an edit) stays the control's, and every other key reaches the owner as before.

class QWidget;

void giveOwnShortcutsPrecedence(QWidget& toolWindow);
