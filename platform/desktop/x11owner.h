#pragma once
// Names a window's owner (its WM_TRANSIENT_FOR) to the window manager again. A window manager
// learns a window's owner when it maps the window, and only where it already manages the owner:
// a window shown before its owner was mapped is not kept above it, nor stacked with it. False off
// X11.

namespace platform {

bool x11NameOwnerAgain(unsigned long long window, unsigned long long owner);

} // namespace platform
