#pragma once
// The desktop services Qt provides on any platform (on Wayland as far as the compositor allows).

#include "applicationwindows.h"
#include "desktopscreen.h"
#include "screenframes.h"

#include <memory>

namespace platform {

// The screens through QScreen: a grab copies the root window's pixels (QScreen::grabWindow).
std::unique_ptr<DesktopScreen> qtDesktopScreen();
// The frames in a window of their own above all others, shaped to the frames, which input passes
// through.
std::unique_ptr<ScreenFrames> qtScreenFrames();
// The program's top-level windows: normal ones minimised, tool windows hidden, and both brought
// back as they were.
std::unique_ptr<ApplicationWindows> qtApplicationWindows();

} // namespace platform
