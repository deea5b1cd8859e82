#pragma once
// Pauses of the user-interface effects (highlights, slides, flashes), behind one seam so tests
// run them without waiting.

#include <functional>

namespace platform {

// Waits ms milliseconds (or does what a test installed instead).
void sleepMs(int ms);

// Replaces the pause; an empty function restores the real one.
void setSleeper(std::function<void(int)> replacement);

} // namespace platform
