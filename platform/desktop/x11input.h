#pragma once
// Input from the whole X display: the clicks of every mouse (raw button presses of the input
// extension, XInput2, heard on the root window) and the Escape key grabbed on the root window.
// Each works on a connection of its own to the display of $DISPLAY, opened while attached or
// grabbed and read in the event loop; on another platform than xcb neither is available.

#include "escapekey.h"
#include "globalclicks.h"

#include <memory>

namespace platform {

std::unique_ptr<GlobalClicks> x11GlobalClicks();
std::unique_ptr<EscapeKey> x11EscapeKey();

} // namespace platform
