#pragma once
// A modal window (a question, a file or print dialog, a program's own modal form) blocks every
// other window of its program, so nothing may lie over it: tool windows that stay above other
// windows would hide its buttons while it takes every click. Each modal window is kept above other
// windows while it is shown, as those tool windows are, and so comes above them; a program that
// another program starts (the engine) gets its dialogs above that program's tool windows the same
// way. While a modal window of the program is shown, the program's other windows are not kept
// above: a window manager stacks the windows kept above in the order they were raised (a tool
// window dragged by its title bar comes over the rest), and raises a modal window's owner when the
// modal window is clicked, so a tool window raised before the modal window was shown would stay
// over it. They are kept above again once no modal window is shown. The windows themselves are
// left as they are (on X11 the window manager is asked through the windows' state; elsewhere
// nothing changes).

namespace modalsontop {

// From now on every modal top-level window of the application stays on top while it is shown, and
// the windows it owns are named to the window manager as they come (ownedwindows.h).
void install();

} // namespace modalsontop
