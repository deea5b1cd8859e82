#pragma once
// Asks the window manager to keep a window above other windows, or no longer. Before the window is
// mapped, its own _NET_WM_STATE holds the wish, as a window manager reads it when it maps the
// window; once mapped, the window manager is asked by a message, as it owns the state then. The
// toolkit's own "stays on top" setting would make the window anew. False off X11.

#include <vector>

namespace platform {

bool x11KeepAboveWhenMapped(unsigned long long window, bool above);

bool x11KeepAboveNow(unsigned long long window, bool above);

// The windows the window manager manages, from the bottom of the stacking order to the top (its
// _NET_CLIENT_LIST_STACKING); empty off X11. A window manager puts a window whose layer changes
// directly above its highest relative there: windows changed from the bottom up keep their order.
std::vector<unsigned long long> x11StackedBottomUp();

} // namespace platform
