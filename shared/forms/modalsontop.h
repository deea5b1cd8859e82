#pragma once
// A modal window (a question, a file or print dialog, a program's own modal form) blocks every
// other window of its program, so nothing may lie over it: tool windows that stay above other
// windows would hide its buttons while it takes every click. Each modal window is kept above other
// windows while it is shown, as those tool windows are, and so comes above them; a program that
// another program starts (the engine) gets its dialogs above that program's tool windows the same
// way. The window itself is left as it is (on X11 the window manager is asked through the window's
// state; elsewhere nothing changes).

namespace modalsontop {

// From now on every modal top-level window of the application stays on top while it is shown.
void install();

} // namespace modalsontop
