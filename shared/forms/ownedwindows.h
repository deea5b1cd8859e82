#pragma once
// A window shown before the window that owns it is on the screen (a tool window that a program's
// start shows again while its main window is still to come) is not known to the window manager as
// owned: it is not kept above its owner, and a dialog of the owner is not stacked with it. Each time
// a window comes on the screen, the shown windows it owns are named to the window manager again.

namespace ownedwindows {

// From now on, for every top-level window of the application.
void install();

} // namespace ownedwindows
