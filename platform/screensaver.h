#pragma once
// Keeping the desktop's screen saver away while a candidate works: the freedesktop screen-saver
// service on the session bus (Inhibit and UnInhibit). Without the service nothing happens. Tests
// install a stand-in that records the calls.

#include <functional>

namespace platform {

// Holds (true) or releases (false) the screen saver; a repeated call changes nothing.
void holdScreenSaver(bool held);

// Replaces the service; an empty function restores the desktop's.
void setScreenSaverHolder(std::function<void(bool)> replacement);

} // namespace platform
