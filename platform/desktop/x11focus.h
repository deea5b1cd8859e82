#pragma once
// Whether a window holds the X display's input focus now, asked of the X server itself: the
// toolkit hears of a focus change late, so a window that had the focus for a moment may still
// count as active after another program's window has taken it. Empty off X11.

#include <optional>

namespace platform {

std::optional<bool> x11HoldsInputFocus(unsigned long long window);

} // namespace platform
