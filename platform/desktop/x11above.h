#pragma once
// Asks the window manager to keep a window above other windows, or no longer, from the next time
// the window is mapped: the window's own _NET_WM_STATE holds the wish while it is not mapped, as
// a window manager reads it when it maps the window. The toolkit's own "stays on top" setting
// would make the window anew. False off X11.

namespace platform {

bool x11KeepAboveWhenMapped(unsigned long long window, bool above);

} // namespace platform
