#pragma once
// A program that another program starts (the engine) shows its dialogs while the author works
// in that other program's windows: each window of such a program comes to the front when it is
// shown, and a dialog asks for the focus (the window manager's active-window request), so the
// author sees it and can answer it by keys.

namespace windowsinfront {

// From now on every top-level window of the application comes to the front when shown.
void install();

} // namespace windowsinfront
