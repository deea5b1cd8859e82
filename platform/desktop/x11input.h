#pragma once
// Input from the whole X display: the clicks of every mouse (raw button presses of the input
// extension, XInput2, heard on the root window), the Escape key grabbed on the root window and
// the pointer grabbed there for a pick. Each works on a connection of its own to the display of
// $DISPLAY, opened while attached or grabbed and read in the event loop; on another platform
// than xcb none is available.

#include "escapekey.h"
#include "globalclicks.h"
#include "pointerpick.h"

#include <memory>

namespace platform {

std::unique_ptr<GlobalClicks> x11GlobalClicks();
std::unique_ptr<EscapeKey> x11EscapeKey();
std::unique_ptr<PointerPick> x11PointerPick();

} // namespace platform
