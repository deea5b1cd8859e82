#pragma once
// The desktop services of the windows that record the screen or pick a colour from it, each
// behind its interface; the real ones work on an X server (the xcb platform), fakes stand in for
// them in tests.

#include "applicationwindows.h"
#include "desktopscreen.h"
#include "escapekey.h"
#include "globalclicks.h"
#include "pointerpick.h"
#include "screenframes.h"

#include <memory>

namespace platform {

struct DesktopServices {
    std::unique_ptr<DesktopScreen> screen;
    std::unique_ptr<GlobalClicks> clicks;
    std::unique_ptr<EscapeKey> escape;
    std::unique_ptr<ScreenFrames> frames;
    std::unique_ptr<ApplicationWindows> windows;
    std::unique_ptr<PointerPick> pick;
};

// The services of this program's display. Off an X server (offscreen, Wayland) the screen and
// windows still work as far as Qt can, while the clicks and the pointer are not available and
// Escape cannot be grabbed.
DesktopServices desktopServices();

} // namespace platform
